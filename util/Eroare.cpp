/*
 * Builds error values that carry the message the user reads, turns any std::exception into such a
 * message, and words common system error codes in Romanian.
 */
#include "util/Eroare.h"

// The UTF-8 bytes are made once here from the moved-in mesaj_.
Eroare::Eroare(QString mesaj)
    : mesaj_(std::move(mesaj))
    , utf8_(mesaj_.toUtf8()) {
}

// An Eroare keeps its QString message intact; any other exception's what() is read as UTF-8.
QString MesajExceptie(const std::exception& e) {
    if (auto* eroare = dynamic_cast<const Eroare*>(&e))
        return eroare->Mesaj();
    return QString::fromUtf8(e.what());
}

QString MotivSistem(const std::error_code& cod) {
    using std::errc;
    const struct {
        errc cod;
        const char* motiv;
    } motive[] = {
        {errc::no_space_on_device, "nu mai este loc pe disc"},
        {errc::file_too_large, "fisierul ar depasi marimea permisa"},
        {errc::permission_denied, "nu aveti drept de acces"},
        {errc::operation_not_permitted, "nu aveti drept de acces"},
        {errc::read_only_file_system, "discul este protejat la scriere"},
        {errc::no_such_file_or_directory, "nu exista"},
        {errc::not_a_directory, "o parte a caii nu este un dosar"},
        {errc::is_a_directory, "este un dosar, nu un fisier"},
        {errc::file_exists, "exista deja un fisier cu acest nume"},
        {errc::filename_too_long, "numele este prea lung"},
        {errc::io_error, "eroare de citire sau scriere pe disc"},
        {errc::device_or_resource_busy, "fisierul este folosit de alt program"},
    };
    // Each code is compared with the errc values through error_code equality. EDQUOT is checked
    // only where the platform defines it, and any other code falls back to the system's own
    // message.
    for (const auto& m : motive)
        if (cod == m.cod)
            return QString::fromUtf8(m.motiv);
#ifdef EDQUOT
    if (cod == std::error_code(EDQUOT, std::generic_category()))
        return QStringLiteral("s-a depasit spatiul pe disc permis utilizatorului");
#endif
    return QString::fromLocal8Bit(cod.message());
}
