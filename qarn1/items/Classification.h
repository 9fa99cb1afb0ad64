#pragma once

// The accounting classification: the ranges of items, held in QCL, that are to get one accounting policy.

namespace qarn1 {

/// Adds a row for each column that a classification may restrict, none of them taking part.
void CargarClasificaciones();

/// Puts the column of the first row that takes part into GLO:ORDEN, and answers whether there is such a row.
bool BuscarPrimeraClasificacion();

/// Puts into GLO:FILTRADO the statement that gives GLO:CUENTA1 to the current warehouse's items that lie inside every
/// range that takes part.
void ArmarActualizacionPolitica();

}  // namespace qarn1
