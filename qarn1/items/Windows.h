#pragma once

#include "platform/classes/StandardControls.h"
#include "suite/dictionary/Items.h"

// The window structures of the item master.

namespace qarn1 {

Window Qarn1002(Field& kindWord, Field& stock);  // BrwART
Window Qarn1004(Field& kindWord);                // SlcART
Window Qarn1006();                               // WinDatART
Window Qarn1020();                               // WinRegCOI
Window Qarn1034();                               // wincla
Window Qarn1044();                               // FrmQCL
Window Qarn1047();                               // FrmART
Window Qarn1116(Field& kindWord, Field& stock);  // BrwARTFLA
Window Qarn1117();                               // FrmARTFLA
Window Qarn1122(Field& kindWord, Field& photo);  // SlcARTf
Window Qarn1123(Field& photo);                   // WinZoonFoto

/// What both item browses show, with `moreButtons` behind "Datos Complementarios".
Window itemBrowseWindow(Field& kindWord, Field& stock, const Controls& moreButtons);

/// Where the two item forms differ, in window order.
struct ItemFormParts {
  Control group;
  Control subgroup;
  std::string packingPrompt;
  Controls percentages;
  Controls marks;
  Controls measures;
  Controls afterBrand;
};
Window itemFormWindow(const ItemFormParts& parts);
Control profitEntry();
Control fixedAssetCheck();

}  // namespace qarn1
