/*
 * Finds one row of DTR with a single query that matches index name or description, and leaves it
 * in the buffer.
 */
#include "suite/business/VERDTR.h"

#include "platform/classes/FileManager.h"
#include "suite/business/FNSQLFMT.h"
#include "suite/dictionary/Structure.h"

namespace qarn1 {

std::string VERDTR(const Value& element, int /*flag*/) {
  // Clearing comes first, so a blank element leaves no earlier row behind.
  DTR.clear();
  if (element.isBlank()) return {};

  const std::string word = FNSQLFMT(element);
  const std::string byName = "UPPER(INDICE) = UPPER(" + word + ")";
  const std::string byDescription = "UPPER(DESCRIPCION) = UPPER(" + word + ")";
  // True sorts before false under DESC: for "Area", an INDICE of "Area" precedes "AREA", and both
  // precede a row that matches by description only.
  const std::string bestFirst = "INDICE = " + word + " DESC, " + byName + " DESC, INDICE";
  FileManager& elements = Access(DTR);
  if (elements.sendSql("SELECT * FROM DTR WHERE " + byName + " OR " + byDescription + " ORDER BY " + bestFirst +
                       " LIMIT 1") != Level::Benign) {
    reportError(lastError().description());
    return {};
  }
  return elements.Next() == Level::Benign ? DTR.INDICE.text() : std::string();
}

}  // namespace qarn1
