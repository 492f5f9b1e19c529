// The invoice selection dialog (values in and out, "Osveži sve", "Izlaz") and the status and
// invoice-type choosers.
#include "sales/izlazne/F_IR_Sel.h"
#include "sales/izlazne/F_Ir_Izbor_Statusa.h"
#include "sales/izlazne/F_Tipovi_Izlaznih_Racuna_Izbor.h"
#include "tests/sales/izlazne/Dijalozi.h"
#include "ui/IzborOkvir.h"

#include <QRadioButton>

using namespace zorel;

namespace {

// Drives the dialogs as a user would, against the fixture's database. A test sets public fields,
// calls Ucitaj to fill the controls from them, types or clicks, then reads the result back from
// the same fields. Ucitaj has to come before any typing, because it writes the text boxes. The
// choosers hand their result over as Qt properties instead of fields.
QString tIrSel(const char* s) { return QString::fromUtf8(s); }

class IrSelDb : public test::DijaloziRacunaDb {
  protected:
    // Several radio buttons share one object name, so the "Index" property tells them apart.
    // ADD_FAILURE records the miss without leaving the function, hence the explicit nullptr.
    static QRadioButton* opcija(QWidget& f, const char* ime, int indeks) {
        for (QRadioButton* o : f.findChildren<QRadioButton*>(QLatin1String(ime)))
            if (o->property("Index").toInt() == indeks) return o;
        ADD_FAILURE() << ime << indeks;
        return nullptr;
    }
};

// What the caller hands in comes back after "Selektuj", names read for the ids.
TEST_F(IrSelDb, VrednostiTamoINazad) {
    F_IR_Sel f;
    f.lngZlgId = lager;
    f.lngPlId = kupac;
    f.lngNplId = 1;
    f.lngUgoId = 7;
    f.strUgo = tIrSel("Ugovor 7");
    f.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    f.bytPorez = 2;
    f.bytProknjizeno = 1;
    f.bytKomisionaRoba = 1;
    f.bytPokloni = 0;
    f.blnInostrani = true;
    f.blnPrikazatiAdrese = true;
    f.lngRbrOd = 5;
    f.Ucitaj();
    EXPECT_EQ(f.windowTitle(), tIrSel("Selekcija"));
    EXPECT_EQ(deo<QLabel>(f, "lblLager")->text(), tIrSel("Veleprodaja"));
    EXPECT_EQ(deo<QLabel>(f, "lblPL")->text(), tIrSel("Kupac"));
    EXPECT_EQ(deo<QLabel>(f, "lblNacinPlacanja")->text(), tIrSel("Virmanski"));
    // Button indices start at 0 and the field's values at 1, so bytPorez 2 checks the button with
    // index 1.
    EXPECT_TRUE(opcija(f, "optPorez", 1)->isChecked());
    // The upper ordinal was never set; 0 is shown as "0" and comes back as 0.
    EXPECT_EQ(tekst(f, "txtRbrDo"), tIrSel("0"));
    klik(f, "cmdSelektuj");
    EXPECT_TRUE(f.blnSelektovati);
    EXPECT_EQ(f.lngZlgId, lager);
    EXPECT_EQ(f.lngPlId, kupac);
    EXPECT_EQ(f.lngNplId, 1);
    EXPECT_EQ(f.lngUgoId, 7);
    EXPECT_EQ(f.strUgo, tIrSel("Ugovor 7"));
    EXPECT_EQ(f.dtOd.date(), QDate(2026, 1, 1));
    // A date left unset must stay invalid, not turn into some default day.
    EXPECT_FALSE(f.dtDo.isValid());
    EXPECT_EQ(f.bytPorez, 2);
    EXPECT_EQ(f.bytProknjizeno, 1);
    EXPECT_EQ(f.bytKomisionaRoba, 1);
    EXPECT_EQ(f.bytPokloni, 0);
    EXPECT_TRUE(f.blnInostrani);
    EXPECT_TRUE(f.blnPrikazatiAdrese);
    EXPECT_EQ(f.lngRbrOd, 5);
    EXPECT_EQ(f.lngRbrDo, 0);
}

TEST_F(IrSelDb, GranicniSlucajevi) {
    struct Slucaj {
        const char* opis;
        int bytPorez, bytProknjizeno;
        const char* dugme;
        const char* rbrOd;  // typed before the button; nullptr: as shown
        int porezPosle, knjPosle, rbrOdPosle;
        bool selektovati;
    };
    // Unusual values differ by field: posting 0 comes back as 0, while tax 7 becomes 3. "12a"
    // gives 0, neither its leading 12 nor the earlier 4. cmdSve turns 1 and 1 into 3 and 3;
    // cmdIzlaz drops the typed 9 and leaves 4.
    const Slucaj slucajevi[] = {
        {"posting 0 selects nothing", 3, 0, "cmdSelektuj", nullptr, 3, 0, 4, true},
        {"12a", 3, 3, "cmdSelektuj", "12a", 3, 3, 0, true},
        {"tax outside 1 to 3", 7, 2, "cmdSelektuj", nullptr, 3, 2, 4, true},
        {"Osvezi sve", 1, 1, "cmdSve", nullptr, 3, 3, 0, true},
        {"Izlaz", 1, 1, "cmdIzlaz", "9", 1, 1, 4, false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        F_IR_Sel f;
        f.bytPorez = s.bytPorez;
        f.bytProknjizeno = s.bytProknjizeno;
        // A nonzero start separates an untouched ordinal (4) from a reset or unreadable one (0).
        f.lngRbrOd = 4;
        f.lngZlgId = lager;
        f.lngUgoId = 7;
        f.strUgo = tIrSel("U7");
        f.blnInostrani = true;
        f.dtOd = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        f.Ucitaj();
        // Posting 0 matches no button, so none of the three may appear checked.
        if (s.bytProknjizeno == 0) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_FALSE(opcija(f, "optProknjizeno", i)->isChecked());
            }
        }
        if (s.rbrOd) upisi(f, "txtRbrOd", tIrSel(s.rbrOd));
        klik(f, s.dugme);
        EXPECT_EQ(f.blnSelektovati, s.selektovati);
        EXPECT_EQ(f.bytPorez, s.porezPosle);
        EXPECT_EQ(f.bytProknjizeno, s.knjPosle);
        EXPECT_EQ(f.lngRbrOd, s.rbrOdPosle);
        EXPECT_EQ(f.lngUgoId, 7);  // the contract stays whatever the button
        // Wrapped in std::string because == on two char pointers would compare addresses, not
        // text.
        const bool sve = std::string(s.dugme) == "cmdSve";
        // Only cmdSve clears these filters; after cmdIzlaz they still hold what the caller set.
        EXPECT_EQ(f.dtOd.isValid(), !sve);
        EXPECT_EQ(f.lngZlgId, sve ? 0 : lager);
        EXPECT_EQ(f.blnInostrani, !sve);
    }
}

// The two choosers: a search keeps the names holding the text; "Odaberi" takes the row, Esc
// clears the result.
TEST_F(IrSelDb, IzboriStatusaITipa) {
    // Rows already in the tables would upset the exact counts below.
    Sql::izvrsi(db(), tIrSel("DELETE FROM Tipovi_Izlaznih_Racuna"));
    Sql::izvrsi(db(), tIrSel("DELETE FROM Status_Racuna"));
    for (const char* n : {"Pakovanje", "Usluga", "Akontacija"})
        Sql::izvrsi(db(),
                    tIrSel("INSERT INTO Tipovi_Izlaznih_Racuna (Tir_Oznaka, Tir_Naziv) "
                           "VALUES (:o, :n)"),
                    {{tIrSel("o"), tIrSel(n).left(2)}, {tIrSel("n"), tIrSel(n)}});
    Sql::izvrsi(db(), tIrSel("INSERT INTO Status_Racuna (Sr_Konto, Sr_Naziv, Sr_Oznaka) "
                             "VALUES ('2040', 'Otvoren', 'O')"));
    IzborOkvir tip(F_Tipovi_Izlaznih_Racuna_Izbor());
    tip.Ucitaj();
    EXPECT_EQ(tip.windowTitle(), tIrSel("  Izbor tipa izlaznog racuna"));
    // "ak" matches inside "Pakovanje" and at the start of "Akontacija", so the search ignores case
    // and position. The count is read right after setText, so filtering must happen at once.
    tip.pretraga()->setText(tIrSel("ak"));
    EXPECT_EQ(tip.brojRedova(), 2);
    tip.pretraga()->setText(tIrSel("usl"));
    ASSERT_EQ(tip.brojRedova(), 1);
    tip.cmdOdaberi_Click();
    EXPECT_GT(tip.property("Tir_Id").toInt(), 0);
    EXPECT_EQ(tip.property("Tir_Naziv").toString(), tIrSel("Usluga"));
    EXPECT_EQ(tip.property("Tir_Oznaka").toString(), tIrSel("Us"));

    IzborOkvir status(F_Ir_Izbor_Statusa());
    status.Ucitaj();
    ASSERT_EQ(status.brojRedova(), 1);
    status.cmdOdaberi_Click();
    EXPECT_EQ(status.property("Sr_NAZIV").toString(), tIrSel("Otvoren"));
    // QDialog routes Esc to reject(), so this stands for the key. It follows a completed choice,
    // showing that an already filled result is wiped too.
    status.reject();
    EXPECT_EQ(status.property("Sr_Id").toInt(), 0);
    EXPECT_EQ(status.property("Sr_NAZIV").toString(), QString());
}

}  // namespace
