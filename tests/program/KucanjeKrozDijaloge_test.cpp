// The document dialogs bound through their declarations, typed through as a user would: a new
// document opened by name, its references chosen, cents and a date typed, saved; reopened, it
// shows what was typed and the table holds it; saved again unchanged, it stays so.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/DatumPolje.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <deque>
#include <map>
#include <memory>

using namespace zorel;

namespace {

// One chooser's answer: the form it answers and its result properties.
struct Odgovor {
    const char* forma;
    std::vector<std::pair<const char*, QVariant>> svojstva;
};

// What the user types into a control: a text box, a box of several lines or a date box; a
// check box is clicked.
struct Unos {
    const char* kontrola;
    const char* tekst;
};

// A stored value the save must leave: the SQL of one value and what it is (a number within
// half a cent, a date, a text).
struct Sacuvano {
    const char* upit;
    QVariant vrednost;
};

struct Slucaj {
    const char* dijalog;
    const char* kljuc;  // the dialog's id property
    // The chooser buttons clicked, in order, and what each chooser answers.
    std::vector<std::pair<const char*, Odgovor>> izbori;
    std::vector<Unos> unosi;
    std::vector<Sacuvano> sacuvano;
};

class KucanjeKrozDijalogeDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        sesija().lngKorId = 1;
        // A second location and a unit to choose.
        const std::pair<int*, const char*> redovi[] = {
            {&drugiLager,
             "INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
             "VALUES (1, 2, 'Prodavnica', -1) RETURNING Zlg_Id"},
            {&oj,
             "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES (1, 'Odeljenje') "
             "RETURNING Oj_Id"}};
        for (const auto& [cilj, sql] : redovi) *cilj = id(sql);
    }

    // The choosers answer in the order they open.
    void odgovaraj(std::vector<Odgovor> odgovori) {
        red_.assign(odgovori.begin(), odgovori.end());
        Modalno::postaviRukovaoca([this](QObject* f) {
            if (red_.empty() || f->objectName() != QLatin1String(red_.front().forma)) {
                ADD_FAILURE() << "unexpected " << f->objectName().toStdString();
                return 0;
            }
            for (const auto& [ime, v] : red_.front().svojstva) f->setProperty(ime, v);
            red_.pop_front();
            return 1;
        });
    }

    static std::unique_ptr<QDialog> otvori(const char* ime, int editMod, const char* kljuc,
                                           int id) {
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(QLatin1String(ime)));
        auto* d = qobject_cast<QDialog*>(o.get());
        if (!d) return nullptr;
        o.release();
        d->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it past its accept
        EXPECT_TRUE(QLatin1String(ime) == d->objectName());
        d->setProperty("EditMod", editMod);
        d->setProperty(kljuc, id);
        QMetaObject::invokeMethod(d, "Ucitaj");
        return std::unique_ptr<QDialog>(d);
    }

    // Every named control as the user reads it: texts, dates, checks and the names that
    // reference fields show (with their ids).
    static std::map<QString, QString> prikaz(const QDialog& d) {
        std::map<QString, QString> m;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            const QString ime = w->objectName();
            if (ime.isEmpty() || ime.startsWith(QLatin1String("qt_"))) continue;
            if (auto* t = qobject_cast<QLineEdit*>(w))
                m[ime] = t->text();
            else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
                m[ime] = e->toPlainText();
            else if (auto* dt = qobject_cast<QDateEdit*>(w))
                m[ime] = dt->date().toString(Qt::ISODate);
            else if (auto* c = qobject_cast<QCheckBox*>(w))
                m[ime] = c->isChecked() ? s("da") : s("ne");
            else if (auto* l = qobject_cast<QLabel*>(w);
                     l && qobject_cast<VezaPolje*>(w->parentWidget()))
                m[ime] = l->text() + s(" #") + l->property("Tag").toString();
        }
        return m;
    }

    // Typed key by key over what the control holds.
    static void kucaj(QDialog& d, const Unos& u) {
        QWidget* w = d.findChild<QWidget*>(QLatin1String(u.kontrola));
        ASSERT_NE(w, nullptr) << u.kontrola;
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            t->selectAll();
            QTest::keyClicks(t, QLatin1String(u.tekst));
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            e->selectAll();
            QTest::keyClicks(e, QLatin1String(u.tekst));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->click();
        } else if (auto* dp = qobject_cast<DatumPolje*>(w)) {
            // A date typed whole.
            dp->setFocus();
            QTest::keyClicks(dp, QLatin1String(u.tekst));
            QTest::keyClick(dp, Qt::Key_Tab);
        } else if (auto* dt = qobject_cast<QDateEdit*>(w)) {
            // Section by section from the day, in the box's own format.
            const QDate dan = QDate::fromString(QLatin1String(u.tekst), s("dd.MM.yyyy"));
            ASSERT_TRUE(dan.isValid()) << u.tekst;
            dt->setFocus();
            dt->setSelectedSection(QDateTimeEdit::DaySection);
            QString oblik = dt->displayFormat();  // each section typed full: "d" as "dd"
            oblik.replace(QRegularExpression(s("(?<![dM])([dM])(?![dM])")), s("\\1\\1"));
            QTest::keyClicks(dt, dan.toString(oblik).remove(QRegularExpression(s("\\D"))));
            QTest::keyClick(dt, Qt::Key_Tab);
        } else {
            FAIL() << u.kontrola << " takes no typing";
        }
    }

    void snimi(QDialog& d) {
        poruke.poruke.clear();
        d.findChild<QPushButton*>(s("cmdSnimi"))->click();
        for (const auto& p : poruke.poruke) ADD_FAILURE() << p.tekst.toStdString();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }

    void proveriSacuvano(const Slucaj& c) {
        for (const Sacuvano& v : c.sacuvano) {
            SCOPED_TRACE(v.upit);
            const QVariant x = Sql::skalar(db(), QLatin1String(v.upit));
            switch (v.vrednost.typeId()) {
                case QMetaType::Double:
                    EXPECT_NEAR(x.toDouble(), v.vrednost.toDouble(), 0.005);
                    break;
                case QMetaType::QDate:
                    EXPECT_EQ(x.toDateTime().date(), v.vrednost.toDate());
                    break;
                default:
                    EXPECT_EQ(x.toString(), v.vrednost.toString());
            }
        }
    }

    int drugiLager = 0, oj = 0;

  private:
    const test::SrpskiLokalUTestu lokal_;  // amounts typed and shown as the program does
    std::deque<Odgovor> red_;
};

TEST_F(KucanjeKrozDijalogeDb, NovSnimljenPonovoOtvorenIsti) {
    const auto lagerOdgovor = [](int zlg, const char* naziv) {
        return Odgovor{"F_Zlg_Izbor",
                       {{"Zlg_Id", zlg}, {"Zlg_Naziv", s(naziv)}, {"Zlg_Magacini", false}}};
    };
    const Slucaj slucajevi[] = {
        {"F_MLP_Ir_Det",
         "Zim_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}}},
         {{"txtVrednost", "1234,56"},
          {"txtRbrKIF", "7"},
          {"txtBrFiskIsecka", "F-0012"},
          {"dtpValuta", "15.03.2026"},
          {"txtNapomena", "Rate od marta"}},
         {{"SELECT Zim_Vrednost FROM Zim_Rac", 1234.56},
          {"SELECT Zim_Valuta FROM Zim_Rac", QDate(2026, 3, 15)},
          {"SELECT Zim_Red_Br_KIF FROM Zim_Rac", s("7")},
          {"SELECT Pl_Id FROM Zim_Rac", QString::number(kupac)},
          {"SELECT Zim_Br_Fisk_Isecka FROM Zim_Rac", s("F-0012")}}},
        {"F_Manjak_Det",
         "Zma_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"txtNapomena", "Kalo"}, {"dtpDatum", "15.03.2026"}},
         {{"SELECT Zma_Datum FROM Zag_Manjak", QDate(2026, 3, 15)},
          {"SELECT Zma_Napomena FROM Zag_Manjak", s("Kalo")},
          {"SELECT Zlg_Id FROM Zag_Manjak", QString::number(lager)}}},
        {"F_Interna_Prijemnica_Det",
         "Zip_Id",
         {{"cmdZlg", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"txtKepoRedBr", "12"}, {"txtNapomena", "Iz magacina"}, {"dtpDatum", "15.03.2026"}},
         {{"SELECT Zip_Datum FROM Zint_Pri", QDate(2026, 3, 15)},
          {"SELECT Zip_Kepo_Red_Br FROM Zint_Pri", s("12")},
          {"SELECT Zlg_Id FROM Zint_Pri", QString::number(drugiLager)}}},
        {"F_Interna_Otpremnica_Det",
         "Zio_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"dtpDatum", "15.03.2026"},
          {"dtpDatumKnjizenja", "16.03.2026"},
          {"txtNapomena", "Otprema"}},
         {{"SELECT Zio_Datum FROM Zint_Otp", QDate(2026, 3, 15)},
          {"SELECT Zio_Datum_Knjizenja FROM Zint_Otp", QDate(2026, 3, 16)},
          {"SELECT Zio_Napomena FROM Zint_Otp", s("Otprema")}}},
        {"F_Interno_Trebovanje_Det",
         "Zit_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")},
          {"cmdOJ", {"F_OJ_Izbor", {{"Oj_Id", oj}, {"Oj_Naziv", s("Odeljenje")}}}}},
         {{"chkNaUpotrebu", ""}, {"dtpDatum", "15.03.2026"}, {"txtNapomena", "Za radionicu"}},
         {{"SELECT Zit_Datum FROM Zint_Treb", QDate(2026, 3, 15)},
          {"SELECT Oj_Id FROM Zint_Treb", QString::number(oj)},
          {"SELECT Zit_Napomena FROM Zint_Treb", s("Za radionicu")}}},
        {"F_Prenosnica_Det",
         "Zpren_Id",
         {{"cmdZlgIzl", lagerOdgovor(lager, "Magacin")},
          {"cmdZlgUl", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"txtNapomena", "Za prodavnicu"}, {"dtpDatum", "15.03.2026"}},
         {{"SELECT Zpren_Datum FROM Zag_Pren", QDate(2026, 3, 15)},
          {"SELECT Zpren_Napomena FROM Zag_Pren", s("Za prodavnicu")},
          {"SELECT Zlg_Id_Ponor FROM Zag_Pren", QString::number(drugiLager)}}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.dijalog);
        std::vector<Odgovor> odgovori;
        for (const auto& [dugme, o] : c.izbori) odgovori.push_back(o);
        odgovaraj(odgovori);
        auto nov = otvori(c.dijalog, 2, c.kljuc, 0);
        ASSERT_TRUE(nov);
        for (const auto& [dugme, o] : c.izbori)
            nov->findChild<QPushButton*>(QLatin1String(dugme))->click();
        for (const Unos& u : c.unosi) kucaj(*nov, u);
        const std::map<QString, QString> otkucano = prikaz(*nov);
        snimi(*nov);
        const int id = nov->property(c.kljuc).toInt();
        ASSERT_GT(id, 0);
        proveriSacuvano(c);
        nov.reset();  // a form still open is what its name would give again

        auto ponovo = otvori(c.dijalog, 1, c.kljuc, id);
        EXPECT_EQ(prikaz(*ponovo), otkucano);
        snimi(*ponovo);
        EXPECT_EQ(ponovo->property(c.kljuc).toInt(), id);
        proveriSacuvano(c);
        ponovo.reset();
        auto treci = otvori(c.dijalog, 0, c.kljuc, id);
        EXPECT_EQ(prikaz(*treci), otkucano);
    }
}

}  // namespace
