/*
 * Drives the generic record list over the SCOALA table, using a temporary program database that
 * the fixture owns. Records are added, edited and deleted through the list's buttons. Its rows and
 * Modificat flag are then checked against counts read back with SQL. Each button opens a modal
 * editor or a message box. So Completeaza queues the editor's answer before the click, and
 * MesajeInregistrate records message texts and gives a chosen reply while it is in scope.
 */
#include "Ajutor.h"
#include "DateCertificat.h"
#include "ProgramTemporar.h"
#include "entry/EditorGeneric.h"
#include "entry/EditorGenericComplex.h"
#include "entry/ListaGenerica.h"
#include "store/DM.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {
class ListaGenerica : public ::testing::Test {
protected:
    // Supplies the database each test writes to and the Valoare queries used to check it.
    TProgramTemporar program;
};

// Answers the record editor: types `denumire` into its first field and presses the button.
void Completeaza(QDialog* parinte, const QString& denumire, bool ok) {
    // The zero-delay timer fires only once the click's modal editor runs its own event loop, so
    // this must be called before the button is clicked; with parinte as context the callback is
    // dropped if the list is destroyed first.
    QTimer::singleShot(0, parinte, [=] {
        auto* editor = parinte->findChild<TEditeaza*>();
        // ASSERT_NE inside the lambda leaves only the lambda, not the test, when no editor is
        // found.
        ASSERT_NE(editor, nullptr);
        // A null denumire leaves the first field as the editor filled it.
        if (!denumire.isNull())
            editor->findChildren<QComboBox*>().first()->setCurrentText(denumire);
        (ok ? editor->BtnOk : editor->BtnRenunt)->click();
    });
}

TEST_F(ListaGenerica, AdaugaModificaSterge) {
    // The first record takes the generator's next value, whatever the generator stands at.
    ExecutaSiConfirma(QStringLiteral("SET GENERATOR G_ID_SCOALA TO 41"));
    TListaGenerica lista;
    lista.NumeTabel = QStringLiteral("SCOALA");
    // Reincarca fills Linii from the table; no schools exist yet, so the list starts empty.
    lista.Reincarca();
    EXPECT_TRUE(lista.Linii().empty());
    {
        MesajeInregistrate mesaje;
        // With no row selected, both edit and delete only warn, so the recorder catches two
        // identical warnings.
        lista.BtnModifica->click();
        lista.BtnSterge->click();
        EXPECT_EQ(mesaje.Texte, QStringList(2, QStringLiteral("Va rog selectati o linie!")));
    }

    Completeaza(&lista, QStringLiteral("Liceul Teoretic"), true);
    lista.BtnAdauga->click();
    ASSERT_EQ(lista.Linii().size(), 1u);
    const int id = lista.Linii()[0].IdInregistrare;
    // The generator was set to 41, so the next value and the new id are 42.
    EXPECT_EQ(id, 42);
    EXPECT_TRUE(lista.Modificat);
    EXPECT_TRUE(lista.Linii()[0].Denumire.contains(QStringLiteral("Liceul Teoretic")))
        << lista.Linii()[0].Denumire;

    // Cancelled: nothing new.
    lista.Modificat = false;
    // Modificat was reset just before, so its staying false shows the cancelled editor changed
    // nothing.
    Completeaza(&lista, QStringLiteral("Alta"), false);
    lista.BtnAdauga->click();
    EXPECT_EQ(lista.Linii().size(), 1u);
    EXPECT_FALSE(lista.Modificat);

    // Edit acts on the current row, so row 0 is selected first; the id must be the same after the
    // edit.
    lista.VT->setCurrentIndex(lista.VT->model()->index(0, 0));
    Completeaza(&lista, QStringLiteral("Colegiul National"), true);
    lista.BtnModifica->click();
    ASSERT_EQ(lista.Linii().size(), 1u);
    EXPECT_EQ(lista.Linii()[0].IdInregistrare, id);
    EXPECT_TRUE(lista.Linii()[0].Denumire.contains(QStringLiteral("Colegiul National")));
    EXPECT_TRUE(lista.Modificat);

    lista.Modificat = false;
    lista.VT->setCurrentIndex(lista.VT->model()->index(0, 0));
    {
        // Answering No to the confirmation keeps the row in both the list and the table, and
        // leaves Modificat false.
        MesajeInregistrate nu(QMessageBox::No);
        lista.BtnSterge->click();
        EXPECT_EQ(nu.Texte, QStringList{QStringLiteral("Doriti sa stergeti linia: ")});
    }
    EXPECT_EQ(lista.Linii().size(), 1u);
    EXPECT_EQ(program.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 1);
    EXPECT_FALSE(lista.Modificat);
    {
        // Answering Yes removes the row from the list and the database and marks the list
        // modified.
        MesajeInregistrate da(QMessageBox::Yes);
        lista.BtnSterge->click();
    }
    EXPECT_TRUE(lista.Linii().empty());
    EXPECT_EQ(program.Valoare(QStringLiteral("select count(*) from SCOALA")).toInt(), 0);
    EXPECT_TRUE(lista.Modificat);
}

// Deleting a school takes its values and its students' links to it; the students and their own
// values stay, and so does the other school.
TEST_F(ListaGenerica, StergereaScoliiIaValorileSiLegaturile) {
    // AdaugaScoala and AdaugaElev return the new ids; the first student is linked to scoala, the
    // second to alta.
    const int scoala = AdaugaScoala(ScoalaCompleta());
    const int alta = AdaugaScoala({{QStringLiteral("C_UNITATEA_L1"), QStringLiteral("Alta")}});
    const int elev =
        AdaugaElev(ElevComplet(QStringLiteral("1940512123456"), QStringLiteral("A")), scoala);
    AdaugaElev(ElevComplet(QStringLiteral("2950101123451"), QStringLiteral("B")), alta);
    const auto numara = [&](const QString& conditie) {
        return program.Valoare(QStringLiteral("select count(*) from \"DATE\" where ") + conditie)
            .toInt();
    };
    // A student's own values are the DATE rows with IDF_SCOALA null; their count must not change
    // with the delete.
    const QString aleElevului = QStringLiteral("ID_ELEVI = %1 and IDF_SCOALA is null").arg(elev);
    const int valoriElev = numara(aleElevului);
    // Every DATE row of the other school, its own or linked from its student, counted to show the
    // delete touches none.
    const int randuriAltei = numara(QStringLiteral("ID_SCOALA = %1 or IDF_SCOALA = %1").arg(alta));
    ASSERT_GT(valoriElev, 0);
    ASSERT_GT(numara(QStringLiteral("IDF_SCOALA = %1").arg(scoala)), 0);

    TListaGenerica lista;
    lista.NumeTabel = QStringLiteral("SCOALA");
    lista.Reincarca();
    ASSERT_EQ(lista.Linii().size(), 2u);
    // Row order is not fixed, so the row holding scoala is picked by its id.
    const int rand = lista.Linii()[0].IdInregistrare == scoala ? 0 : 1;
    lista.VT->setCurrentIndex(lista.VT->model()->index(rand, 0));
    {
        MesajeInregistrate da(QMessageBox::Yes);
        lista.BtnSterge->click();
    }
    ASSERT_EQ(lista.Linii().size(), 1u);
    EXPECT_EQ(lista.Linii()[0].IdInregistrare, alta);
    EXPECT_EQ(numara(QStringLiteral("ID_SCOALA = %1").arg(scoala)), 0);
    EXPECT_EQ(numara(QStringLiteral("IDF_SCOALA = %1").arg(scoala)), 0);
    EXPECT_EQ(numara(aleElevului), valoriElev);
    EXPECT_EQ(numara(QStringLiteral("ID_SCOALA = %1 or IDF_SCOALA = %1").arg(alta)), randuriAltei);
    EXPECT_EQ(program.Valoare(QStringLiteral("select count(*) from ELEVI")).toInt(), 2);
}

// A record without values is listed by its separators alone; the list does not clean them.
TEST_F(ListaGenerica, InregistrareaFaraValoriAreDoarSeparatori) {
    // Even with no values, a SCOALA row is created and listed.
    AdaugaScoala({});
    TListaGenerica lista;
    lista.NumeTabel = QStringLiteral("SCOALA");
    lista.Reincarca();
    ASSERT_EQ(lista.Linii().size(), 1u);
    const QString denumire = lista.Linii()[0].Denumire;
    EXPECT_FALSE(denumire.isEmpty());
    // Removing every "; " leaves nothing, so Denumire consists only of separators between empty
    // values.
    EXPECT_EQ(QString(denumire).remove(QStringLiteral("; ")), QString()) << denumire;
}
} // namespace
