/*
 * Defines the globals; GLO, KPW, CatgLista and LotStockBeforeChange are single objects because
 * GlobalField.cpp keys values by field address.
 */
#include "suite/dictionary/Globals.h"

namespace qarn1 {

SuiteGlobals GLO;
FrameworkGlobals KPW;
Working<CString<256>> CatgLista{"CatgLista"};
Working<Real> LotStockBeforeChange{"LotStockBeforeChange"};

thread_local StockDimensions PCTO;
thread_local Queue<ClassificationRow> QCL;
thread_local Queue<ExplodedComponent> QPOCI;
thread_local Queue<CategoryRow> QBR;

}  // namespace qarn1
