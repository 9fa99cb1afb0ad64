/*
 * Gives each thread its own buffers for the suite's general tables.
 */
#include "suite/dictionary/Suite.h"

namespace qarn1 {

thread_local VsvTable VSV;
thread_local EprTable EPR;
thread_local CbtTable CBT;
thread_local CupcTable CUPC;
thread_local CutpTable CUTP;
thread_local GraTable GRA;
thread_local AsbgTable ASBG;
thread_local IpfTable IPF;
// These four share one type, so the constructor arguments are what tell one table from another.
thread_local UnreadTable CUE{"CUE", "Cuentas"};
thread_local UnreadTable GCSS{"GCSS", "Configuración del Sistema"};
thread_local UnreadTable MVI{"MVI", "Movimientos de Inventario"};
thread_local UnreadTable TRCP{"TRCP", "Parámetros de Estructura"};

IpfTable::IpfTable() : Table("IPF", "Impuestos") { autoNumber(CNSIPF); }

}  // namespace qarn1
