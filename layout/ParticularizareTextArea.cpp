/*
 * Keeps per-area customizations (alignment, offsets, font, replacement text and style) in a binary
 * file, each keyed by window name and area object name. ListaParticularizari loads the list once
 * per program folder. A read error is kept instead of thrown, the list stays empty, and saving is
 * refused so the damaged file stays as it was. Particularizare finds the last record for an area,
 * can create and save one at once, and attaches the window's named font. Each record carries its
 * own version: the reader takes 0 to 2, and the writer always writes 2.
 */
#include "layout/ParticularizareTextArea.h"

#include "layout/FormularTextArea.h"
#include "layout/Macheta.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"
#include "util/FluxValori.h"
#include "util/Mesaje.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>
#include <QTimer>

namespace {
const QString InvalidFormat = QStringLiteral("Invalid format");
// The whole file's version, checked before the record count.
constexpr qint32 VersiuneFormat = 0;
// The newest record layout; every record written uses it.
constexpr qint32 VersiuneRecord = 2;

// Texts go in code page 1250 as the format has them; a text with letters the code page lacks
// (s and t with comma below) goes as UTF-16, which the reader also takes, rather than be lost.
void ScrieTextOricare(TScriitorValori& scriitor, const QString& text) {
    // A new encoder for each text, so an error left from an earlier text cannot carry over.
    QStringEncoder cp1250("windows-1250");
    const QByteArray octeti = cp1250(text);
    if (cp1250.hasError())
        scriitor.ScrieTextUtf16(text);
    else
        scriitor.ScrieText(text);
}

using TItems = std::vector<std::unique_ptr<TParticularizareTextArea>>;

// Layout: format version, record count, then the records. A count of zero or less gives an empty
// list.
TItems CitesteFisier(const QString& numeFisier) {
    QFile fisier(numeFisier);
    if (!fisier.open(QIODevice::ReadOnly))
        throw Eroare(fisier.errorString());
    TCititorValori cititor(fisier.readAll());
    // A read can fail partway after a successful open; that is caught here as well.
    if (fisier.error() != QFileDevice::NoError)
        throw Eroare(fisier.errorString());
    // Taken before the read, so the error names the byte where the version starts.
    const qint64 pozitieFormat = cititor.Pozitie();
    if (cititor.CitesteIntreg() != VersiuneFormat)
        throw EroareFlux(InvalidFormat, pozitieFormat);
    const qint32 numar = cititor.CitesteIntreg();
    TItems items;
    for (qint32 i = 0; i < numar; ++i) {
        auto particularizare = std::make_unique<TParticularizareTextArea>();
        CitesteParticularizare(cititor, *particularizare);
        items.push_back(std::move(particularizare));
    }
    return items;
}
} // namespace

void CitesteParticularizare(TCititorValori& cititor, TParticularizareTextArea& p) {
    const qint64 pozitieVersiune = cititor.Pozitie();
    const qint32 versiune = cititor.CitesteIntreg();
    if (versiune < 0 || versiune > VersiuneRecord)
        throw EroareFlux(InvalidFormat, pozitieVersiune);
    // Reset first, so fields an older record lacks keep their defaults. Version 0 has no
    // replacement text, and version 1 has no style or face.
    p = {};
    p.NumeFereastra = cititor.CitesteText();
    p.NumeTextArea = cititor.CitesteText();
    p.Aliniere = cititor.CitesteIntreg();
    p.DeplasareOrizontala = cititor.CitesteIntreg();
    p.DeplasareVerticala = cititor.CitesteIntreg();
    p.NumeFont = cititor.CitesteText();
    if (versiune >= 1)
        p.TextRedefinit = cititor.CitesteText();
    if (versiune >= 2) {
        p.StilItalic = cititor.CitesteIntreg();
        p.StilBold = cititor.CitesteIntreg();
        p.FontSpecificat = cititor.CitesteText();
    }
}

void ScrieParticularizare(TScriitorValori& scriitor, const TParticularizareTextArea& p) {
    // Field order must match CitesteParticularizare exactly, italic before bold included.
    scriitor.ScrieIntreg(VersiuneRecord);
    ScrieTextOricare(scriitor, p.NumeFereastra);
    ScrieTextOricare(scriitor, p.NumeTextArea);
    scriitor.ScrieIntreg(p.Aliniere);
    scriitor.ScrieIntreg(p.DeplasareOrizontala);
    scriitor.ScrieIntreg(p.DeplasareVerticala);
    ScrieTextOricare(scriitor, p.NumeFont);
    ScrieTextOricare(scriitor, p.TextRedefinit);
    scriitor.ScrieIntreg(p.StilItalic);
    scriitor.ScrieIntreg(p.StilBold);
    ScrieTextOricare(scriitor, p.FontSpecificat);
}

// ---------------------------------------------------------------------------------------------
TListaParticularizareTextArea::TListaParticularizareTextArea(QString numeFisier)
    : numeFisier_(std::move(numeFisier)) {
    // A missing file is not an error: the list starts empty.
    if (!QFile::exists(numeFisier_))
        return;
    try {
        Incarca(numeFisier_);
    } catch (const EroareFlux& e) {
        // Stream errors also give the byte position where reading failed.
        eroareCitire_ = QStringLiteral("%1 (octetul %2)").arg(e.Mesaj()).arg(e.Pozitie());
    } catch (const Eroare& e) {
        eroareCitire_ = e.Mesaj();
    }
}

void TListaParticularizareTextArea::Incarca(const QString& numeFisier) {
    // Read aside, then swap: a damaged file leaves the list as it was.
    TItems items = CitesteFisier(numeFisier);
    items_.swap(items);
}

void TListaParticularizareTextArea::Salveaza() const {
    // While a read error stands, saving throws rather than overwrite the file that failed to load.
    if (!eroareCitire_.isEmpty())
        throw Eroare(MesajEroareCitire());
    TScriitorValori scriitor;
    scriitor.ScrieIntreg(VersiuneFormat);
    scriitor.ScrieIntreg(qint32(items_.size()));
    for (const auto& particularizare : items_)
        ScrieParticularizare(scriitor, *particularizare);
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file.
    QSaveFile fisier(numeFisier_);
    if (!fisier.open(QIODevice::WriteOnly) ||
        fisier.write(scriitor.Date()) != scriitor.Date().size() || !fisier.commit())
        throw Eroare(QStringLiteral("Nu pot scrie particularizarile in fisierul \"%1\": %2")
                         .arg(QDir::toNativeSeparators(numeFisier_), fisier.errorString()));
}

QString TListaParticularizareTextArea::MesajEroareCitire() const {
    return QStringLiteral("Nu pot citi fisierul de particularizari \"%1\": %2.\nPana la "
                          "repornirea programului particularizarile din el nu se aplica, iar "
                          "modificarile facute acum nu se salveaza, ca fisierul sa ramana "
                          "neatins.")
        .arg(QDir::toNativeSeparators(numeFisier_), eroareCitire_);
}

void TListaParticularizareTextArea::ArataEroareaCitirii(QWidget* parinte) {
    // Warns at most once per list.
    if (eroareCitire_.isEmpty() || eroareAnuntata_)
        return;
    eroareAnuntata_ = true;
    ArataMesaj(parinte, QMessageBox::Warning, MesajEroareCitire());
}

void TListaParticularizareTextArea::SalveazaSauAnunta() {
    // The first save after a read error marks it announced and lets Salveaza throw its message;
    // later saves return quietly.
    if (!eroareCitire_.isEmpty() && eroareAnuntata_)
        return;
    eroareAnuntata_ = !eroareCitire_.isEmpty();
    Salveaza();
}

TParticularizareTextArea* TListaParticularizareTextArea::Cauta(const QString& numeFereastra,
                                                               const QString& numeTextArea,
                                                               bool creeaza) {
    // The search runs from the end, so among duplicate records the last one wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if ((*it)->NumeFereastra == numeFereastra && (*it)->NumeTextArea == numeTextArea)
            return it->get();
    if (!creeaza)
        return nullptr;
    auto noua = std::make_unique<TParticularizareTextArea>();
    noua->NumeFereastra = numeFereastra;
    noua->NumeTextArea = numeTextArea;
    items_.push_back(std::move(noua));
    TParticularizareTextArea* gasita = items_.back().get();
    // A new record is saved at once; under a read error Salveaza throws, and no pointer is
    // returned.
    Salveaza();
    return gasita;
}

TParticularizareTextArea*
TListaParticularizareTextArea::Particularizare(const TFormularTextArea& zona, bool creeaza) {
    const QWidget* fereastra = FereastraZonei(zona);
    TParticularizareTextArea* particularizare =
        Cauta(fereastra->objectName(), zona.objectName(), creeaza);
    // The font pointer is looked up again on every call, from the window's fonts by the record's
    // name.
    if (particularizare)
        particularizare->FontAles = FontFormular(fereastra, particularizare->NumeFont);
    return particularizare;
}

// ---------------------------------------------------------------------------------------------
TListaParticularizareTextArea& ListaParticularizari() {
    static std::unique_ptr<TListaParticularizareTextArea> lista;
    static QString program;
    // One list per run; the tests move the program folder, and the list follows it. Where the
    // data lives is asked of the disk only then: this is reached for every area of every
    // certificate printed.
    if (!lista || program != DosarProgram()) {
        program = DosarProgram();
        lista = std::make_unique<TListaParticularizareTextArea>(
            QDir(DosarDate()).filePath(QStringLiteral("licenta.lic")));
        // Told once, from the event loop: the first use may be in the middle of a paint.
        if (!lista->EroareCitire().isEmpty() && QCoreApplication::instance())
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                // A zero-delay timer runs the warning from the event loop, after the current paint
                // returns.
                ListaParticularizari().ArataEroareaCitirii(QApplication::activeWindow());
            });
    }
    return *lista;
}

TParticularizareTextArea* Particularizare(const TFormularTextArea& zona, bool creeaza) {
    return ListaParticularizari().Particularizare(zona, creeaza);
}

QWidget* FereastraZonei(const TFormularTextArea& zona) {
    // The window is the area's top-level widget, whose object name keys the record.
    return zona.window();
}
