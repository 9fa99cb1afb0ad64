/*
 * Writes the company, two settings and the codes that the rest of the demonstration refers to:
 * accounting policies, taxes, item groups and the administrative structure. It runs before the
 * other parts, which repeat these codes as plain text, so renaming one here means renaming it
 * there as well. The structure is kept in layers: DTR names the indices, and DTS and DTX hold the
 * codes under each.
 */
#include "suite/dictionary/Suite.h"

#include "host/demo/Rows.h"
#include "host/demo/Subjects.h"
#include "suite/dictionary/Structure.h"

namespace qarn1::demo {
namespace {

void fillAccounting() {
  // These rows and those below name neither company nor warehouse. insertRows sets both where the
  // table has the fields COMPANIA and BODEGA.
  insertRows(CBT, {&CBT.CODIGO, &CBT.DESCRIPCION},
             {
                 {"AJU", "Ajustes de inventario"},
                 {"ENT", "Entradas de almacén"},
                 {"SAL", "Salidas de almacén"},
                 {"TRS", "Traslados entre bodegas"},
             });
  // TABLA tells what a policy applies to. The five for ART are the ones that the item families
  // name as their policy, so INV-MP, for example, reaches every raw material through kRawMaterial.
  insertRows(CUPC, {&CUPC.POLITICA, &CUPC.TABLA, &CUPC.DESCRIPCION},
             {
                 {"ACT-FIJO", "ART", "Activos fijos"},
                 {"INV-ME", "ART", "Inventario de material de empaque"},
                 {"INV-MP", "ART", "Inventario de materias primas"},
                 {"INV-PP", "ART", "Inventario de producto en proceso"},
                 {"INV-PT", "ART", "Inventario de producto terminado"},
                 {"TR-AJUSTE", "TRA", "Ajustes por conteo"},
                 {"TR-COMPRA", "TRA", "Compras a proveedores"},
                 {"TR-CONSUMO", "TRA", "Consumos de producción"},
                 {"TR-VENTA", "TRA", "Costo de ventas"},
             });
  // PORCENT is a percentage, so 19 means 19 per cent and not a fraction.
  insertRows(IPF, {&IPF.CODIGO, &IPF.DESCRIPCION, &IPF.PORCENT},
             {
                 {"EXCLUIDO", "Excluido de IVA", 0},
                 {"IVA05", "IVA reducido", 5},
                 {"IVA19", "IVA general", 19},
             });
}

void fillItemGroups() {
  // The five item families take their group from these codes.
  insertRows(GRA, {&GRA.CODIGO, &GRA.DESCRIPCION},
             {
                 {"EQ", "Equipos"},
                 {"ME", "Material de empaque"},
                 {"MP", "Materias primas"},
                 {"PT", "Producto terminado"},
                 {"SE", "Semielaborados"},
             });
  // Each item's SUBGRUPO is one of these. The same seven codes and descriptions stand under
  // SubGrupo in DTS, so the two lists have to be changed together.
  insertRows(ASBG, {&ASBG.CODIGO, &ASBG.DESCRIPCION},
             {
                 {"ACT", "Principios activos"},
                 {"ENV", "Envases y empaques"},
                 {"EXC", "Excipientes"},
                 {"LAB", "Laboratorio"},
                 {"LIQ", "Líquidos"},
                 {"SOL", "Sólidos"},
                 {"TOP", "Tópicos"},
             });
}

void fillStructure() {
  // PORCOMPANIA decides where the codes of an index go below: those with 0 are in DTS and those
  // with 1 in DTX. Area is 0 and has its codes in DTS, while Ccosto is 1 and has them in DTX.
  // Seccion is declared without codes.
  insertRows(DTR, {&DTR.INDICE, &DTR.DESCRIPCION, &DTR.PORCOMPANIA},
             {
                 {"Area", "Áreas", 0},
                 {"Ccosto", "Centros de costo", 1},
                 {"Depto", "Departamentos", 1},
                 {"Grupo", "Grupos", 1},
                 {"Posicion", "Posiciones de almacenamiento", 0},
                 {"Proyecto", "Proyectos", 1},
                 {"Seccion", "Secciones", 0},
                 {"SubGrupo", "Subgrupos", 0},
                 {"Sucursal", "Sucursales", 1},
                 {"Ubicacion", "Ubicaciones", 0},
                 {"Zona", "Zonas de almacenamiento", 0},
             });
  // Eight of the eleven indices. Posicion, Seccion and Zona are left out.
  insertRows(TRC, {&TRC.INDICE},
             {{"Area"}, {"Ccosto"}, {"Depto"}, {"Grupo"}, {"Proyecto"}, {"SubGrupo"}, {"Sucursal"}, {"Ubicacion"}});
  // A code is unique only together with its index: LIQ stands under SubGrupo here and under Depto
  // in DTX. The stock part places its lots by the Zona and Posicion codes, with P01 to P03
  // computed from the lot's serial, so fewer positions here would leave lots pointing at none.
  insertRows(DTS, {&DTS.INDICE, &DTS.CODIGO, &DTS.DESCRIPCION},
             {
                 {"Area", "CAL", "Control de calidad"},
                 {"Area", "LOG", "Logística"},
                 {"Area", "PRD", "Producción"},
                 {"Posicion", "P01", "Pasillo 1"},
                 {"Posicion", "P02", "Pasillo 2"},
                 {"Posicion", "P03", "Pasillo 3"},
                 {"SubGrupo", "ACT", "Principios activos"},
                 {"SubGrupo", "ENV", "Envases y empaques"},
                 {"SubGrupo", "EXC", "Excipientes"},
                 {"SubGrupo", "LAB", "Laboratorio"},
                 {"SubGrupo", "LIQ", "Líquidos"},
                 {"SubGrupo", "SOL", "Sólidos"},
                 {"SubGrupo", "TOP", "Tópicos"},
                 {"Ubicacion", "BOG", "Bogotá"},
                 {"Ubicacion", "CLO", "Cali"},
                 {"Ubicacion", "MED", "Medellín"},
                 {"Zona", "APROBADO", "Producto aprobado"},
                 {"Zona", "CUARENTENA", "En cuarentena"},
                 {"Zona", "FRIO", "Cuarto frío"},
             });
  // The Grupo codes repeat those of GRA with the same descriptions. Centres 15, 20 and 30 hold the
  // balances that insertOtherBalances writes.
  insertRows(DTX, {&DTX.INDICE, &DTX.CODIGO, &DTX.DESCRIPCION},
             {
                 {"Ccosto", "10", "Administración"},
                 {"Ccosto", "15", "Planta de producción"},
                 {"Ccosto", "20", "Control de calidad"},
                 {"Ccosto", "30", "Despachos"},
                 {"Depto", "ALM", "Almacén"},
                 {"Depto", "LIQ", "Líquidos"},
                 {"Depto", "SOL", "Sólidos"},
                 {"Grupo", "EQ", "Equipos"},
                 {"Grupo", "ME", "Material de empaque"},
                 {"Grupo", "MP", "Materias primas"},
                 {"Grupo", "PT", "Producto terminado"},
                 {"Grupo", "SE", "Semielaborados"},
                 {"Proyecto", "EXP", "Apertura de exportaciones"},
                 {"Sucursal", "1", "Planta principal"},
                 {"Sucursal", "2", "Centro de distribución"},
             });
}

}  // namespace

void fillSuite() {
  insertRows(EPR, {&EPR.RAZONSOCIAL}, {{"Laboratorios Valdealba S.A."}});
  // DATO is given as text even where TIPO is Numerica.
  insertRows(VSV, {&VSV.IDVARIABLE, &VSV.DESCRIPCION, &VSV.TIPO, &VSV.DATO},
             {
                 {"HABILITAR", "Habilitar control de lotes", "Numerica", "1"},
                 {"SAI:Exist_TRC", "Ver Existencia en 0 sin Estr. Admin.", "Numerica", "0"},
             });
  fillAccounting();
  fillItemGroups();
  fillStructure();
}

}  // namespace qarn1::demo
