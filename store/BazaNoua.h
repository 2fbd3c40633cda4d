#pragma once

#include <QString>
#include <vector>

// One statement of a schema text and the line it starts on.
struct TInstructiuneSchema {
    QString Sql;
    int Rand = 0;
};

// Splits a schema into statements: ";" ends one, "--" starts a comment to the end of the line,
// quoted texts and names may hold both. An unclosed quote or a last statement without ";" is an
// Eroare naming the line.
std::vector<TInstructiuneSchema> InstructiuniSchema(const QString& schema);

// The blank database's schema (data/BLANK.sql), carried inside the program: what an empty
// database receives before the start-up upkeep runs on it.
QString SchemaBlank();

// Creates a database through the engine's own CREATE DATABASE (page size 8192, character set
// UTF8): `conexiune` is a local file or a server's "SERVER/PORT:CALE". Then runs every statement
// of `schema` in a transaction of its own. Fails with the engine's message; the password never
// appears in it.
void CreeazaBazaDeDate(const QString& conexiune, const QString& utilizator, const QString& parola,
                       const QString& schema);
