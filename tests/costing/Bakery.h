#pragma once

#include "tests/support/WindowTest.h"

namespace qarn1 {

/// A loaf made of dough and bags, ten to a batch. The dough is a sub-product, of flour and salt, eight to a batch.
/// The loaf is the item in hand, and its formulation the product in hand.
template <class Fixture>
class Bakery : public Fixture {
 protected:
  Bakery() {
    this->sql("INSERT INTO UNI (COMPANIA, BODEGA, UND, DESCRIPCION) VALUES ('01','01','KG','Kilos')");
    this->sql(
        "INSERT INTO ART (COMPANIA, BODEGA, ARTICULO, DESCRIPCION, PRESENTACION, UND) VALUES "
        "('01','01','PAN','Pan de año','Tajado','UN'), ('01','01','MASA','Masa','','KG'), "
        "('01','01','HARINA','Harina','','KG'), ('01','01','SAL','Sal','','KG'), ('01','01','BOLSA','Bolsa','','UN')");
    this->sql(
        "INSERT INTO POCO (COMPANIA, BODEGA, ARTICULO, TIPO, CANTIDAD, INSTRUCCIONES) VALUES "
        "('01','01','PAN','I',10,'Amasar\nHornear'), ('01','01','PAN','M',500,''), ('01','01','MASA','I',8,''), "
        "('01','01','SAL','M',1,'')");
    addLines(
        "('01','01','PAN','I','1','MASA',4,'KG'), ('01','01','PAN','I','0','BOLSA',10,'UN'), "
        "('01','01','MASA','I','0','SAL',0.25,'KG'), ('01','01','MASA','I','0','HARINA',5,'KG')");

    this->driver.set("ART:COMPANIA", "01").set("ART:BODEGA", "01").set("ART:ARTICULO", "PAN");
    this->driver.set("ART:DESCRIPCION", "Pan de año").set("POCO:ARTICULO", "PAN").set("POCO:CANTIDAD", 10);
  }

  void addLines(const std::string& values) {
    this->sql("INSERT INTO POCI (COMPANIA, BODEGA, ARTICULO, TIPO, SUBPRODUCTO, ARTICULOP, CANTIDAD, UNIDAD) VALUES " +
              values);
  }

  /// Gives the loaf so many more plain components.
  void addManyLines(int count) {
    this->sql("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " + std::to_string(count) +
              ") INSERT INTO POCI (COMPANIA, BODEGA, ARTICULO, TIPO, ARTICULOP, CANTIDAD) "
              "SELECT '01', '01', 'PAN', 'I', 'X' || I, 1 FROM N");
  }
};

}  // namespace qarn1
