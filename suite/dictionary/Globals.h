#pragma once

#include "platform/values/Group.h"
#include "platform/values/Queue.h"
#include "suite/dictionary/GlobalField.h"

namespace qarn1 {

/// The globals of the suite, and those of the inventory library.
struct SuiteGlobals : Group {
  SuiteGlobals() : Group("GLO") {}

  Shared<CString<21>> CIAUSR{this, "CIAUSR"};         // company
  Shared<CString<101>> EMPRESA{this, "EMPRESA"};      // its name
  Shared<CString<21>> IDSEDE{this, "IDSEDE"};         // site
  Shared<CString<3>> BODEGA{this, "BODEGA"};          // warehouse
  Shared<CString<2>> TIPO_COSTO{this, "TIPO_COSTO"};  // its costing type
  Shared<CString<3>> MBODEGA{this, "MBODEGA"};        // its model warehouse
  Shared<CString<5>> ANO{this, "ANO"};                // working year
  Shared<CString<3>> MES{this, "MES"};                // working month, "01" to "12"
  Shared<CString<64>> USUARIO{this, "USUARIO"};

  Working<CString<21>> COPIA{this, "COPIA"};           // the data set to duplicate
  Working<CString<3>> BODEGA_C{this, "BODEGA_C"};      // the warehouse being chosen, or duplicated to
  Working<Long> TREG{this, "TREG"};                    // progress of a batch, 0 to 100
  Working<CString<10040>> FILTRADO{this, "FILTRADO"};  // a filter, an order or a statement
  Working<CString<251>> STRING{this, "STRING"};        // the category word for a look-up
  Working<CString<21>> INDICE{this, "INDICE"};         // the structure element in hand
  Working<CString<5>> UND{this, "UND"};                // the warehouse unit in hand
  Working<CString<17>> ARTICULO{this, "ARTICULO"};     // the item in hand
  Working<CString<5>> CUPCTABLA{this, "CUPCTABLA"};    // the table whose accounting policies are wanted
  Working<Date> FECHA{this, "FECHA"};                  // when the report started
  Working<Long> HORA{this, "HORA"};

  // The accounting classification.
  Working<CString<10040>> ORDEN{this, "ORDEN"};   // the column of its first active row
  Working<CString<17>> ART_D{this, "ART_D"};      // "CLASIFICADO" while one is in force
  Working<CString<17>> CUENTA1{this, "CUENTA1"};  // the policy to assign

  // The automatic price change.
  Working<CString<2>> VARIA{this, "VARIA"};          // "I" increase, "D" decrease
  Working<CString<2>> TIPO_CANT{this, "TIPO_CANT"};  // "V" by a value, "P" by a percentage
  Working<Decimal<13, 2>> CANTIDAD{this, "CANTIDAD"};
};
extern SuiteGlobals GLO;

/// The globals of the system framework.
struct FrameworkGlobals : Group {
  FrameworkGlobals() : Group("KPW") {}

  Shared<CString<64>> USUARIO{this, "USUARIO"};
  Shared<String<4>> GRUPO{this, "GRUPO"};  // the user's security group
  Shared<String<12>> APLICACION{this, "APLICACION"};
  Shared<String<60>> CNFOPCION{this, "CNFOPCION"};  // the application's version
  Shared<CString<101>> COMPANIA{this, "COMPANIA"};  // the sender of mailed reports

  // The running procedure, and the user's rights in it.
  Working<String<25>> PROCESO{this, "PROCESO"};
  Working<Byte> A_ADI{this, "A_ADI"};          // add
  Working<Byte> A_MOD{this, "A_MOD"};          // change
  Working<Byte> A_BOR{this, "A_BOR"};          // delete
  Working<Byte> A_VERONLY{this, "A_VERONLY"};  // view only

  // How every report looks.
  Shared<CString<256>> LOGO{this, "LOGO"};  // path of the logo
  Shared<Byte> SLCFONT{this, "SLCFONT"};    // the font below replaces the report's own
  Shared<String<20>> TYPEFACE{this, "TYPEFACE"};
  Shared<Long> FONTSIZE{this, "FONTSIZE"};
  Shared<Long> FONTCOLOR{this, "FONTCOLOR"};
  Shared<Long> FONTSTYLE{this, "FONTSTYLE"};
  Shared<Byte> LANDSCAPE{this, "LANDSCAPE"};

  // Where this report goes.
  Working<String<9>> DESTINO{this, "DESTINO"};
  Working<Short> NCOPIAS{this, "NCOPIAS"};
  Working<String<60>> TMPFILE{this, "TMPFILE"};        // base name of its files
  Working<CString<31>> GENPRINT{this, "GENPRINT"};     // the printer for output to disk
  Working<String<30>> SAVPRINTER{this, "SAVPRINTER"};  // the printer in use before
};
extern FrameworkGlobals KPW;

/// The dimensions that limit a question on stock or cost. Blank ones limit nothing.
struct StockDimensions : Group {
  StockDimensions() : Group("PCTO") {}

  CString<3> TRANS{this, "TRANS"};
  CString<17> ARTICULO{this, "ARTICULO"};
  CString<21> UBICACION{this, "UBICACION"};
  CString<21> IDTERCERO{this, "IDTERCERO"};
  CString<21> CCOSTO{this, "CCOSTO"};
  CString<21> AREA{this, "AREA"};
  CString<21> DPTO{this, "DPTO"};
  CString<21> GRUPO{this, "GRUPO"};
  CString<21> SUBGRUPO{this, "SUBGRUPO"};
  CString<21> SECCION{this, "SECCION"};
  CString<21> SUCURSAL{this, "SUCURSAL"};
  CString<21> PROYECTO{this, "PROYECTO"};
  CString<41> LOTENROINTERNO{this, "LOTENROINTERNO"};
  Real VALOR{this, "VALOR"};
  CString<3> TIPO{this, "TIPO"};
  Real COSTO{this, "COSTO"};  // the unit cost, as an answer
};
extern thread_local StockDimensions PCTO;

/// One range of the accounting classification.
struct ClassificationRow {
  Long CNS{"QCL:CNS"};                     // priority; the row counts when it is above 0
  CString<61> CLASIFICA{"QCL:CLASIFICA"};  // caption
  CString<21> DESDE{"QCL:DESDE"};
  CString<21> HASTA{"QCL:HASTA"};
  CString<41> CAMPO{"QCL:CAMPO"};   // the column of ART that it restricts
  Long CNS_ORDEN{"QCL:CNS_ORDEN"};  // the queue's order
  String<20> CLASIFICA_ORDEN{"QCL:CLASIFICA_ORDEN"};
  Byte INDICADOR{"QCL:INDICADOR"};
};
extern thread_local Queue<ClassificationRow> QCL;

/// One component of an exploded formulation. Each is directly followed by its own components.
struct ExplodedComponent {
  CString<21> ARTICULO{"QPOCI:ARTICULO"};
  Long PRIORIDAD{"QPOCI:PRIORIDAD"};  // level in the tree; the product itself is 1
  Real CANTIDAD{"QPOCI:CANTIDAD"};    // for one batch of the product
  CString<21> UNIDAD{"QPOCI:UNIDAD"};
};
extern thread_local Queue<ExplodedComponent> QPOCI;

/// One category on offer for an employee.
struct CategoryRow {
  String<20> CATEGORIA{"QBR:CATEGORIA"};
  Byte MARCA{"QBR:MARCA"};  // 1: marked
};
extern thread_local Queue<CategoryRow> QBR;

/// The categories picked for an employee, such as "(Vendedor,Comprador)".
extern Working<CString<256>> CatgLista;

/// The stock of the lot that is about to be changed: the most that it may keep.
extern Working<Real> LotStockBeforeChange;

}  // namespace qarn1
