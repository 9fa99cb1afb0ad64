/*
 * Turns one JSON object into one action on a WindowDriver and then describes the top window as
 * JSON. carryOut picks the action by the object's keys, and whatever it throws becomes the text
 * under "error". The description is made afterwards whether or not the action failed, so the
 * answer shows the state that a failure left behind.
 */
#include "tests/driver/Protocol.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "platform/classes/ErrorClass.h"
#include "platform/database/Database.h"
#include "platform/values/Calendar.h"
#include "suite/dictionary/Globals.h"
#include "suite/framework/Rights.h"
#include "suite/framework/Security.h"
#include "tests/driver/WindowDriver.h"

namespace qarn1 {
namespace {

QString json(const std::string& text) { return QString::fromStdString(text); }

QJsonArray json(const Texts& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(json(text));
  return array;
}

// A missing key, null, an array or an object ends as empty text, because toString has nothing else
// to give for them. For a number with a fraction toInteger returns 0, so 2.5 differs from it and
// stays a double, while 3.0 equals 3 and becomes an integer.
Value valueOf(const QJsonValue& value) {
  if (value.isBool()) return static_cast<int>(value.toBool());
  if (!value.isDouble()) return value.toString().toStdString();
  return value.toDouble() == static_cast<double>(value.toInteger()) ? Value(value.toInteger()) : value.toDouble();
}

// Going through Value lets a number stand where text is expected.
std::string textOf(const QJsonValue& value) { return valueOf(value).text(); }
int integerOf(const QJsonValue& value) { return static_cast<int>(valueOf(value).integer()); }

Answer answerNamed(const std::string& name) {
  if (name == "ok") return Answer::Ok;
  if (name == "yes") return Answer::Yes;
  if (name == "no") return Answer::No;
  if (name == "cancel") return Answer::Cancel;
  throw DriverError("no such answer: " + name);
}

/// A procedure that opened no window and left no message may have been refused by the user's rights.
void sayWhyNoWindow(WindowDriver& driver, const std::string& label) {
  // A window or a message shows that the procedure got somewhere, so the rights are not asked.
  if (!driver.windows().empty() || driver.messageBox()) return;
  std::string user;
  bool refused = false;
  driver.run([&] {
    user = KPW.USUARIO.text();
    // open has cleared PROCESO beforehand, so a name found here was set since then; a blank one
    // leaves nothing to check the rights against.
    refused = !KPW.PROCESO.isBlank() && !O_VERIFI(user, KPW.APLICACION.text(), KPW.PROCESO.text());
  });
  if (refused) throw DriverError(user + " may not open " + label + ": the rights of the user or its group refuse it");
}

void open(WindowDriver& driver, const QJsonObject& request) {
  const std::string label = textOf(request["open"]);
  // Otherwise a name left by an earlier procedure would make sayWhyNoWindow check the wrong
  // rights.
  driver.run([] { KPW.PROCESO.clear(); });
  // The report goes its own way because driver.open refuses it for want of arguments.
  if (label != "RptPOCI") {
    driver.open(label, static_cast<Request>(integerOf(request["request"])));
    sayWhyNoWindow(driver, label);
    return;
  }
  const QJsonArray arguments = request["args"].toArray();
  if (arguments.size() != 4) throw DriverError("args must be [item, simulation, detail, factor]");
  driver.openReport(textOf(arguments[0]), integerOf(arguments[1]), integerOf(arguments[2]),
                    valueOf(arguments[3]).number());
}

void storeRights(WindowDriver& driver, const QJsonValue& given) {
  std::optional<Rights> rights;
  // Null leaves the optional empty. In the array nonzero means granted, so [1, 0, 0, 0] grants
  // adding alone.
  if (!given.isNull()) {
    if (given.toArray().size() != 4) throw DriverError("rights must be [add, change, delete, view only], or null");
    rights = {integerOf(given[0]) != 0, integerOf(given[1]) != 0, integerOf(given[2]) != 0, integerOf(given[3]) != 0};
  }
  // Where the database keeps roles, only an administrator could store rights, and only one may give them.
  bool mayGive = true;
  // An empty optional from loginRoles lets anyone give rights. The refusal comes before
  // lendUserRights, so a refused request changes no rights.
  if (rights) {
    driver.run([&mayGive] {
      const std::optional<LoginRoles> roles = loginRoles();
      mayGive = !roles || std::ranges::find(roles->held, Role::Administrator) != roles->held.end();
    });
  }
  if (!mayGive) throw DriverError("only an administrator of the database may give rights");
  lendUserRights(rights);
}

// A date alone means midnight. Both parts are checked before the clock is touched.
void setClock(const QString& text) {
  const QDate date = QDate::fromString(text.section('T', 0, 0), Qt::ISODate);
  const QTime time = text.contains('T') ? QTime::fromString(text.section('T', 1), Qt::ISODateWithMs) : QTime(0, 0);
  if (!date.isValid() || !time.isValid()) throw DriverError("not a date and time: " + text.toStdString());
  // Counts hundredths of a second, with midnight as 1: 14:30:00.250 is 52200250 milliseconds, so
  // 5220025 hundredths, passed as 5220026.
  fixClock(dayNumber(date.year(), date.month(), date.day()), time.msecsSinceStartOfDay() / 10 + 1);
}

// The first key that matches decides, so an object with both "open" and "press" only opens. An
// empty object, which is also what a malformed line becomes, matches nothing and is refused.
void carryOut(WindowDriver& driver, const QJsonObject& request, QJsonObject& values) {
  if (request.contains("open")) {
    open(driver, request);
  } else if (request.contains("type")) {
    driver.type(textOf(request["type"]), textOf(request["text"]));
  } else if (request.contains("press")) {
    driver.press(textOf(request["press"]));
  } else if (request.contains("choose")) {
    driver.choose(textOf(request["choose"]), integerOf(request["index"]));
  } else if (request.contains("key")) {
    driver.key(textOf(request["key"]));
  } else if (request.contains("answer")) {
    driver.answer(answerNamed(textOf(request["answer"])));
  } else if (request.contains("set")) {
    const QJsonObject fields = request["set"].toObject();
    // keys() is sorted, so fields are set by name and not in the order written. Each is a run of
    // its own: if one fails, those before it stay set.
    for (const QString& name : fields.keys()) driver.set(name.toStdString(), valueOf(fields[name]));
  } else if (request.contains("get")) {
    // Filled one by one, so values read before a failing name still reach the answer.
    for (const QJsonValue name : request["get"].toArray()) values[name.toString()] = json(driver.get(textOf(name)));
  } else if (request.contains("rights")) {
    storeRights(driver, request["rights"]);
  } else if (request.contains("clock")) {
    setClock(request["clock"].toString());
  } else if (request.contains("shot")) {
    driver.shot(textOf(request["shot"]));
  } else {
    throw DriverError("not a request");
  }
}

QJsonObject describe(const ShownControl& control) {
  QJsonObject described{{"text", json(control.text)}, {"visible", control.visible}, {"enabled", control.enabled}};
  if (control.kind == ControlKind::Check || control.kind == ControlKind::Radio) described["checked"] = control.checked;
  if (!control.choices.empty()) described["index"] = control.index;
  if (control.kind == ControlKind::List) {
    QJsonArray rows;
    for (const Texts& row : control.rows) rows.append(json(row));
    described["rows"] = rows;
    described["row"] = control.index;
  }
  return described;
}

QJsonObject describe(const WindowDriver& driver) {
  QJsonObject controls;
  for (const ShownControl& control : driver.controls()) {
    // The first control of a name wins, as in Seat::find, so the answer describes the one that a
    // request would reach.
    if (!controls.contains(json(control.name))) controls[json(control.name)] = describe(control);
  }
  const auto box = driver.messageBox();
  // None until a procedure has returned, as before the first one.
  const auto response = driver.response().value_or(Response::None);
  return {{"windows", json(driver.windows())},
          {"title", json(driver.title())},
          {"status", json(driver.status())},
          {"focus", json(driver.focus())},
          {"message", box ? QJsonObject{{"text", json(box->text)}, {"caption", json(box->caption)}} : QJsonValue()},
          {"response", response != Response::None ? static_cast<int>(response) : QJsonValue()},
          {"controls", controls}};
}

}  // namespace

std::string answerRequest(WindowDriver& driver, const std::string& request) {
  QJsonObject values;
  // Stays null in the answer when nothing was thrown.
  QJsonValue error;
  try {
    carryOut(driver, QJsonDocument::fromJson(QByteArray::fromStdString(request)).object(), values);
  } catch (const std::exception& failure) {
    error = failure.what();
  } catch (...) {  // thrown by a procedure, of a type of its own
    error = QString::fromStdString(unforeseenFailure(std::current_exception()));
  }
  QJsonObject answer = describe(driver);
  answer["values"] = values;
  answer["error"] = error;
  return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace qarn1
