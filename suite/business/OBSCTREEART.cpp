#include "suite/business/OBSCTREEART.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/database/Database.h"
#include "suite/dictionary/Costing.h"
#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

struct Line {
  std::string component;
  bool isSubProduct;
  double quantity;
  std::string unit;
};

struct Formulation {
  std::vector<Line> lines;
  std::optional<double> batch;
  bool isOpen = false;  // the walk is somewhere inside it
};

/// The formulations of the current warehouse, each read at most once.
class Formulations {
 public:
  explicit Formulations(const Queue<ComponentLine>& given) : readsTable_(given.empty()) {
    for (const ComponentLine& line : given) {
      if (line.TIPO != "I") continue;
      known_[line.ARTICULO.text()].lines.push_back(
          {line.ARTICULOP.text(), line.SUBPRODUCTO == "1", line.CANTIDAD.number(), line.UNIDAD.text()});
    }
    for (auto& [item, formulation] : known_) std::ranges::stable_sort(formulation.lines, {}, &Line::component);
  }

  Formulation& of(const std::string& item) {
    const auto [found, isNew] = known_.try_emplace(item);
    if (isNew && readsTable_) {
      for (const Row& row : read("SELECT ARTICULOP, SUBPRODUCTO, CANTIDAD, UNIDAD FROM POCI", item)) {
        found->second.lines.push_back({row[0].text(), row[1] == "1", row[2].number(), row[3].text()});
      }
      std::ranges::sort(found->second.lines, {}, &Line::component);
    }
    return found->second;
  }

  /// How much of the item its lines make; 1 where that is not above 0.
  double batchOf(const std::string& item) {
    std::optional<double>& batch = of(item).batch;
    if (!batch) {
      const std::vector<Row> rows = read("SELECT CANTIDAD FROM POCO", item);
      batch = !rows.empty() && rows[0][0].number() > 0 ? rows[0][0].number() : 1;
    }
    return *batch;
  }

 private:
  static std::vector<Row> read(const std::string& select, const std::string& item) {
    return connection().query(select + " WHERE COMPANIA = ? AND BODEGA = ? AND ARTICULO = ? AND TIPO = 'I'",
                              {GLO.CIAUSR, GLO.BODEGA, item});
  }

  bool readsTable_;
  std::unordered_map<std::string, Formulation> known_;
};

/// A line has room for a longer code than an item has. Such a code stands for the item that it begins with.
std::string itemCode(std::string_view code) { return POCO.ARTICULO.converted(code).text(); }

}  // namespace

void OBSCTREEART(std::string_view item, const Queue<ComponentLine>& ZBPOCI) {
  struct Step {
    Formulation* formulation;
    double batches;
    std::size_t nextLine = 0;
  };
  std::vector<Step> path;  // in place of recursion, since the data decide how deep it goes
  const auto open = [&](Formulation& formulation, double batches) {
    formulation.isOpen = true;
    path.push_back({&formulation, batches});
  };

  QPOCI.free();
  Formulations formulations(ZBPOCI);
  open(formulations.of(itemCode(item)), 1);
  while (!path.empty()) {
    Step& step = path.back();
    if (step.nextLine == step.formulation->lines.size()) {
      step.formulation->isOpen = false;
      path.pop_back();
      continue;
    }
    const Line& line = step.formulation->lines[step.nextLine++];
    const double needed = line.quantity * step.batches;
    QPOCI.ARTICULO = line.component;
    QPOCI.PRIORIDAD = path.size() + 1;
    QPOCI.CANTIDAD = needed;
    QPOCI.UNIDAD = line.unit;
    QPOCI.add();
    if (!line.isSubProduct) continue;

    const std::string subProduct = itemCode(line.component);
    if (Formulation& inner = formulations.of(subProduct); !inner.isOpen) {
      open(inner, needed / formulations.batchOf(subProduct));
    }
  }
}

}  // namespace qarn1
