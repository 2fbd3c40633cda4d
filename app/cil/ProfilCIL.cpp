/*
 * Ties the lower-cycle certificate profile to its data. Each line list loads CIL2009.binprof from
 * the program folder, the student line is a pattern of form fields, and A_NUME is composed of the
 * two name lines. ClasaProfilCIL hands out one shared instance, while Create makes a fresh list
 * that reads the file again.
 */
#include "app/cil/ProfilCIL.h"

#include "util/Cale.h"
#include "util/DosarProgram.h"

TListaLiniiProfilCIL::TListaLiniiProfilCIL() {
    IncarcaDinFisier(
        NormalizeazaCale(DosarProgram() + QDir::separator() + QStringLiteral("CIL2009.binprof")));
}

std::unique_ptr<TListaLiniiProfilDiploma> TClasaProfilCIL::Create() const {
    return std::make_unique<TListaLiniiProfilCIL>();
}

QString TClasaProfilCIL::ListaCampuriElev() const {
    // Each {FORM.PAGE.FIELD} names a field of the front page. The two name lines appear twice,
    // separated by " /", followed by the CNP in brackets.
    return QStringLiteral("{CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L1} "
                          "{CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L2} / "
                          "{CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L1} "
                          "{CertificatAbsolvireCicluInfLiceu.FATA.C_NUME_L2} "
                          "({CertificatAbsolvireCicluInfLiceu.FATA.C_CNP})");
}

std::vector<TCampCompus> TClasaProfilCIL::CampuriCompuse() const {
    const auto camp = [](const char* cod) {
        return TCodCamp{QStringLiteral("CertificatAbsolvireCicluInfLiceu"), QStringLiteral("FATA"),
                        QString::fromLatin1(cod)};
    };
    return {{camp("A_NUME"), {camp("C_NUME_L1"), camp("C_NUME_L2")}}};
}

const TClasaProfilCIL& ClasaProfilCIL() {
    static const TClasaProfilCIL clasa;
    return clasa;
}
