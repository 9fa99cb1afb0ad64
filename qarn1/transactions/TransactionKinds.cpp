/*
 * Looks up the kind code in the TRA buffer in a table of eight kinds, giving either the word that
 * lists show for it or the values that usually go with it. Both public functions go through
 * currentKind(), which reads TRA.TIPO afresh at each call, so the right row must be in the buffer
 * first.
 */
#include "qarn1/transactions/TransactionKinds.h"

#include <algorithm>
#include <array>

#include "suite/dictionary/Transactions.h"

namespace qarn1 {
namespace {

constexpr std::size_t kDefaultCount = 11;

// The order here must match that of each `defaults` row. Dropping an entry without lowering
// kDefaultCount still compiles and leaves a null pointer, which writeKindDefaults() would
// dereference.
std::array<Field*, kDefaultCount> defaultedFields() {
  return {&TRA.PRIORIDAD, &TRA.AFEC_COSTO,  &TRA.DB_CR,    &TRA.IND_REF,    &TRA.IND_PRV,  &TRA.SOL_CANTIDAD,
          &TRA.SOL_COSTO, &TRA.IND_R_COSTO, &TRA.TP_COSTO, &TRA.IND_UNIDAD, &TRA.CTL_EXIST};
}

struct Kind {
  std::string_view code;
  std::array<std::string_view, kDefaultCount> defaults;  // in the order of defaultedFields()
  std::string_view word;
};

constexpr std::array kKinds{
    Kind{"01", {"01", "Am", "DB", "0", "1", "1", "1", "0", "U", "0", "0"}, "-Entrada"},
    Kind{"02", {"02", "Am", "CR", "0", "0", "1", "0", "1", "A", "0", "1"}, "-Salida"},
    Kind{"03", {"02", "Am", "CR", "0", "0", "1", "0", "1", "A", "0", "1"}, "-Solicitudes de Salida"},
    Kind{"04", {"01", "Co", "DB", "0", "0", "1", "0", "0", "A", "0", "0"}, "-Devoluciones Internas"},
    Kind{"05", {"02", "Am", "CR", "0", "1", "1", "0", "0", "A", "0", "1"}, "-Rechazos a Proveedores"},
    Kind{"06", {"01", "Am", "DB", "0", "0", "1", "0", "0", "A", "0", "0"}, "-Ajustes por Conteo Fisico"},
    Kind{"07", {"03", "Am", "DB", "0", "1", "1", "0", "0", "A", "0", "0"}, "-Compras en Via"},
    Kind{"08", {"01", "Am", "DB", "0", "1", "1", "1", "0", "U", "0", "0"}, "-Recibo de Mercancia"},
};

const Kind* currentKind() {
  const auto found = std::ranges::find(kKinds, TRA.TIPO.text(), &Kind::code);
  return found == kKinds.end() ? nullptr : &*found;
}

}  // namespace

std::string_view transactionKindWord() {
  const Kind* kind = currentKind();
  return kind ? kind->word : "-Definida";
}

// Overwrites all eleven fields, whatever they held. Kind "02", for instance, sets PRIORIDAD to
// "02", DB_CR to "CR" and CTL_EXIST to "1"; an unlisted kind leaves the buffer untouched.
void writeKindDefaults() {
  const Kind* kind = currentKind();
  if (!kind) return;
  const auto fields = defaultedFields();
  for (std::size_t each = 0; each < kDefaultCount; ++each) *fields[each] = kind->defaults[each];
}

}  // namespace qarn1
