/*
 * Gives each thread its own buffers for parties, employees and supply groups, and ties parent rows
 * to their children. Children are named through functions because PRO is constructed before PROT,
 * SCE and PCU, so their objects must not be needed until a function is called.
 */
#include "suite/dictionary/Parties.h"

#include "suite/dictionary/Items.h"
#include "suite/dictionary/Links.h"

namespace qarn1 {

thread_local ProTable PRO;
thread_local ProtTable PROT;
thread_local PcuTable PCU;
thread_local SceTable SCE;
thread_local ClaTable CLA;
thread_local DctTable DCT;
thread_local FunTable FUN;
thread_local GsaTable GSA;
thread_local GsapTable GSAP;

ProTable::ProTable() : Table("PRO", "Terceros") {
  autoNumber(CNSPRO);
  hasChildren([]() -> Table& { return PROT; }, {{"CNSPRO", "CNSPRO"}}, Relation::Cascade);
  hasChildren([]() -> Table& { return SCE; }, {{"CNSPRO", "CNSPRO"}}, Relation::Cascade);
  // Credit limits hold no CNSPRO, so they are matched by the party's code instead of its internal
  // number.
  hasChildren([]() -> Table& { return PCU; }, {{"IDTERCERO", "IDTERCERO"}}, Relation::Cascade);
}

ProtTable::ProtTable() : Table("PROT", "Contactos de Terceros") { autoNumber(CNSPROT); }

SceTable::SceTable() : Table("SCE", "Sucursales de Empleadores") {
  autoNumber(CNSSCE);
  // The employer's number is the link; its code only goes along.
  primeWith([this] { IDTERCERO = PRO.IDTERCERO; });
}

ClaTable::ClaTable() : Table("CLA", "Clases de Terceros") {
  hasChildren([]() -> Table& { return PRO; }, {{"CLASE", "CLASE"}}, Relation::Restrict);
}

FunTable::FunTable() : Table("FUN", "Funcionarios") {
  // Each pair gives the parent's column first: FUN.IDFUNCIONARIO is matched with GSA.COMPRADOR.
  hasChildren([]() -> Table& { return GSA; }, {{"IDFUNCIONARIO", "COMPRADOR"}}, Relation::Restrict);
}

GsaTable::GsaTable() : Table("GSA", "Grupos de Suministro") {
  // UPG identifies a group only together with company and warehouse, as GSALLAVE shows.
  hasChildren([]() -> Table& { return ART; }, inWarehouse({{"UPG", "UPG"}}), Relation::Restrict);
  hasChildren([]() -> Table& { return GSAP; }, inWarehouse({{"UPG", "UPG"}}), Relation::Cascade);
}

}  // namespace qarn1
