#pragma once

#include <optional>

#include "platform/classes/StandardControls.h"
#include "platform/window/Report.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Items.h"

// The window structures of the costing formulations.

namespace qarn1 {

/// The locals of both tree windows.
struct TreeLocals {
  String<100> TEXTO{"QPRC:TEXTO"};
  Byte DETALLE{"LOC:DETALLE"};
};

/// A row of the costed component list, QCompCosto.
struct CostedComponent {
  CString<17> ARTICULO;
  CString<51> DESCRIPCION;
  Real EXIST;
  Real CANTIDAD;
  Real COSTO;
  Real COSTOTOTAL;
  Long PRIORIDAD;
};

/// The locals of the costed enquiry.
struct CostingLocals {
  String<20> DSCPOCO{"LOC:DSCPOCO"};
  Real EXIST_POCO{"LOC:EXIST_POCO"};
  Real COSTO_POCO{"LOC:COSTO_POCO"};
  Long N_POCI{"LOC:N_POCI"};
  CostedComponent component;
};

/// The locals of the report and of its progress window.
struct ReportLocals {
  String<40> TIPO{"LOC:TIPO"};
  Real POCOCANTIDAD{"LOC:POCOCANTIDAD"};
  String<21> ARTICULO{"LOC:ARTICULO"};
  String<50> DESCRIPCION{"LOC:DESCRIPCION"};
  Real CANTIDAD{"LOC:CANTIDAD"};
  CString<5> UNIDAD{"LOC:UNIDAD"};
  String<20> DSCUNIDAD{"LOC:DSCUNIDAD"};
  CString<121> INSTRUCCION{"LOC:INSTRUCCION"};
  Byte Thermometer{"Progress:Thermometer"};
  String<40> UserString{"Progress:UserString"};
  String<20> PctText{"Progress:PctText"};
};

Window Qarn1037(ReportLocals& locals);                              // RptPOCI
Report Qarn1037Report(const ReportLocals& locals);                  // RptPOCI
Window Qarn1038(TreeLocals& tree, Field& find, Field& exact);       // WinTreePOCO
Window Qarn1039(Field& typeWord);                                   // BrwPOCO
Window Qarn1040();                                                  // FrmPOCO
Window Qarn1041();                                                  // SlcA_ART
Window Qarn1042();                                                  // FrmPOCI
Window Qarn1043();                                                  // SlcA_POCO
Window Qarn1098(TreeLocals& tree, Field& quantity, Field& factor);  // WinTreePOCOs
Window Qarn1100(CostingLocals& locals);                             // SlcPOCO

/// The item in hand: its company, warehouse, code and description.
Control itemInHand(std::string codePicture = "@s16");
/// The list of an item's products, with `figures` between the type and the quantity.
Control productList(Field& typeWord, Columns figures = {});
/// A tree window: the tree on its untitled tab below `above`, and the buttons around `detail`, if it is not above.
Window treeWindow(std::string title, Field& rowText, Control above, std::optional<Control> detail = {});

}  // namespace qarn1
