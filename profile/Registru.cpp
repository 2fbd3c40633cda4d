/*
 * Keeps one registered profile class and one table catalogue class in function-local static
 * pointers, so each slot is empty until its first registration whatever order static objects start
 * in. A second registration is refused with an error naming the class already there, and
 * ProfilInregistrat turns an empty profile slot into an error.
 */
#include "profile/Registru.h"

#include "profile/ProfilDiploma.h"
#include "profile/Tabele.h"
#include "util/Eroare.h"

namespace {
// Returns the pointer by reference so the registration functions can assign it through the same
// accessor.
const TClasaProfilDiploma*& SlotProfil() {
    static const TClasaProfilDiploma* clasa = nullptr;
    return clasa;
}
const TClasaTabele*& SlotTabele() {
    static const TClasaTabele* clasa = nullptr;
    return clasa;
}
} // namespace

void InregistreazaProfil(const TClasaProfilDiploma& clasa) {
    if (SlotProfil())
        throw Eroare(QStringLiteral("Am inregistrat deja un profil de diploma: ") +
                     SlotProfil()->NumeClasa());
    SlotProfil() = &clasa;
}

void InregistreazaTabele(const TClasaTabele& clasa) {
    if (SlotTabele())
        throw Eroare(QStringLiteral("Am inregistrat deja o lista de tabele: ") +
                     SlotTabele()->NumeClasa());
    SlotTabele() = &clasa;
}

const TClasaProfilDiploma* ClasaProfil() {
    return SlotProfil();
}
const TClasaTabele* ClasaTabele() {
    return SlotTabele();
}

const TClasaProfilDiploma& ProfilInregistrat() {
    if (!SlotProfil())
        throw Eroare(QStringLiteral("NU ai definit profilul diplomei"));
    return *SlotProfil();
}
