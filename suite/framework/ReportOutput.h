#pragma once

#include <string_view>

#include "platform/classes/Request.h"

// Where reports go.

namespace qarn1 {

/// What O_GETDEV leaves in GlobalRequest when the user cancels: the number of a cancelled response.
inline constexpr auto kNoDevice = static_cast<Request>(Response::Cancelled);

/// Asks where the report goes, and sets KPW:DESTINO, KPW:NCOPIAS, KPW:TMPFILE and KPW:GENPRINT, unless the user
/// cancels. For "Disco" KPW:TMPFILE ends in ".pdf".
void O_GETDEV();

/// Lets the framework write the number of pages into a page's image, where its layout asks for that. No layout of
/// ours does, so the image stays as it is.
void CONTEOPAGINAS(std::string_view pageImage, int pageCount, int pageNumber);

/// Opens a new message in the desktop's mail program, with the page list and every page that it names attached, and
/// tells the user when that cannot be done. The user addresses it there, so the mode, the three addresses and the flag
/// select nothing.
void O_ENVIARMAIL(int mode, std::string_view company, std::string_view to, std::string_view copy,
                  std::string_view blindCopy, std::string_view pageList, std::string_view procedure, int flag,
                  std::string_view note);

}  // namespace qarn1
