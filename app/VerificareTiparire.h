#pragma once

#include <QSet>
#include <QString>
#include <vector>

class QWidget;

// Below this height of the character cell a printed text is no longer read with ease.
inline constexpr double InaltimeLizibilaMm = 2.0;

// One thing found wrong with a student's document before it is printed.
struct TProblemaTiparire {
    int IdElev = -1;
    // The student as the list shows it.
    QString Elev;
    // What is wrong, for the secretary.
    QString Text;

    bool operator==(const TProblemaTiparire&) const = default;
};

// Checks the documents of the students, in the order given, as the print window `fereastra`
// prints them: a record of another table (the school) not chosen for the student, whose fields
// would print empty; a printed field left empty (except the `facultative` ones, written
// FORMULAR.PAGINA.CAMP); a personal numeric code that is not valid; a code another student of
// the database has too; a text shrunk below InaltimeLizibilaMm to fit its area; a text longer
// than its row of one-character boxes. The window is filled for each student in turn and for
// the last one at the end; nothing is written.
std::vector<TProblemaTiparire> VerificaElevi(QWidget& fereastra, const std::vector<int>& idElevi,
                                             const QSet<QString>& facultative);

// Shows the problems found before a print job as a list to read, with "Tipareste oricum" and
// "Renunt"; true when there is nothing to show or the user prints anyway.
bool ConfirmaTiparirea(QWidget* parinte, const std::vector<TProblemaTiparire>& probleme);
