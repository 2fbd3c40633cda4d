#pragma once

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TCititorValori;
class TFontFormular;
class TFormularTextArea;
class TScriitorValori;

// One adjustment of one text area of one print window, matched by the two component names.
// Aliniere: 0 keep, 1 left, 2 centre, 3 right. Deplasare*: -1, 0, +1 half millimetres, on paper
// only. Stil*: 0 keep, 1 on, 2 off. FontSpecificat: a face replacing the named font's, empty to
// keep it.
struct TParticularizareTextArea {
    QString NumeFereastra;
    QString NumeTextArea;
    int Aliniere = 0;
    int DeplasareOrizontala = 0;
    int DeplasareVerticala = 0;
    QString NumeFont;
    QString TextRedefinit;
    int StilItalic = 0;
    int StilBold = 0;
    QString FontSpecificat;
    // The named font NumeFont finds in the window asking; refreshed at every look-up, not stored.
    TFontFormular* FontAles = nullptr;

    bool operator==(const TParticularizareTextArea&) const = default;
};

// Reads and writes one customization in the layout of the customization file (record versions
// 0 to 2 read, version 2 written).
void CitesteParticularizare(TCititorValori& cititor, TParticularizareTextArea& particularizare);
void ScrieParticularizare(TScriitorValori& scriitor,
                          const TParticularizareTextArea& particularizare);

// Every customization of the installation, in file order, and the file that keeps them.
class TListaParticularizareTextArea {
public:
    // Reads `numeFisier` when it exists. A file that cannot be read leaves the list empty and is
    // never written over: EroareCitire says why and Salveaza refuses.
    explicit TListaParticularizareTextArea(QString numeFisier);

    const QString& NumeFisier() const { return numeFisier_; }
    int Count() const { return int(items_.size()); }
    TParticularizareTextArea& Item(int index) const { return *items_.at(size_t(index)); }

    // The last customization with exactly these names. A missing one is appended when `creeaza`
    // is set, and the whole list is saved at once.
    TParticularizareTextArea* Cauta(const QString& numeFereastra, const QString& numeTextArea,
                                    bool creeaza);
    // Cauta with the names of the area's window and of the area; FontAles is the window's named
    // font called NumeFont, or none.
    TParticularizareTextArea* Particularizare(const TFormularTextArea& zona, bool creeaza);

    // Replaces the list with the file's customizations; on an error the list stays as it was.
    void Incarca(const QString& numeFisier);
    // Writes the whole list into NumeFisier through a temporary file, so a failed write leaves
    // the old file whole.
    void Salveaza() const;

    // Empty when the file was read or did not exist; otherwise why it could not be read.
    const QString& EroareCitire() const { return eroareCitire_; }
    // The unreadable file is told about once per run: the first call shows or throws the message
    // (ArataEroareaCitirii / SalveazaSauAnunta), the later ones are silent.
    void ArataEroareaCitirii(QWidget* parinte);
    // Salveaza, except that a list whose file could not be read refuses silently once the user
    // knows why.
    void SalveazaSauAnunta();
    // What the user reads about an unreadable file.
    QString MesajEroareCitire() const;

private:
    QString numeFisier_;
    std::vector<std::unique_ptr<TParticularizareTextArea>> items_;
    QString eroareCitire_;
    bool eroareAnuntata_ = false;
};

// The list of this run, on "licenta.lic" in the data folder (beside the program, or the user's own
// when the program is installed), created and read on first use.
TListaParticularizareTextArea& ListaParticularizari();
// ListaParticularizari().Particularizare(zona, creeaza).
TParticularizareTextArea* Particularizare(const TFormularTextArea& zona, bool creeaza);

// The window whose component an area is: customizations and named fonts belong to it.
QWidget* FereastraZonei(const TFormularTextArea& zona);
