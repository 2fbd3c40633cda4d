#pragma once

#include <QMap>
#include <QString>

class TEditorGenericComplex;

// Field name (the last part of the code) -> value, for the certificate's form and page.
using TValori = QMap<QString, QString>;

// A school record with the given values; returns its key.
int AdaugaScoala(const TValori& valori);
// A student with the given values, linked to the school `idScoala` (-1: to none).
int AdaugaElev(const TValori& valori, int idScoala);

// More values of an existing student.
void AdaugaValori(const TValori& valori, int idElev);

// Every field of a school, and of a student, filled: diacritics, a 9-digit SIRUES, year 2009.
TValori ScoalaCompleta();
TValori ElevComplet(const QString& cnp, const QString& nume);

// The field whose value an area of field `camp` shows: a right-part field repeats the left
// part's.
QString CampAfisat(const QString& camp);
// What an area of the certificate shows for a student and the student's school: its field's
// value, or, with a position, one character of it.
QString TextAsteptat(const QString& camp, const QString& denumire2, const TValori& elev,
                     const TValori& scoala);

// Types each value into the editor of its field, as the secretary would.
void CompleteazaEditor(TEditorGenericComplex& editor, const TValori& valori);
