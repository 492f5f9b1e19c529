// The document dialogs bound through their declarations, typed through as a user would: a new
// document opened by name, its references chosen, cents and a date typed, saved; reopened, it
// shows what was typed and the table holds it; saved again unchanged, it stays so.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/blagajna/F_Blagajna_Det.h"
#include "finance/kamate/F_Obracun_Kamata_Det.h"
#include "finance/kompenzacije/F_Kompenzacija_Det.h"
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.h"
#include "finance/kompenzacije/F_Zatvaranja_Det.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "sales/ugovori/F_Ugovori_Det.h"
#include "stock/izbor/F_Slg_Izbor_Za_RN.h"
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
#include <functional>
#include <map>
#include <memory>
#include <span>

using namespace zorel;

namespace {

// One chooser's answer: the form it answers and its result properties (or, for a chooser that
// keeps its result in a member, `uzmi`).
struct Odgovor {
    // Compared with the objectName of the form that opens; another form at that moment is a
    // failure.
    const char* forma;
    // Set on the chooser with setProperty before it returns, in the order given; the dialog that
    // opened it then reads its result from there.
    std::vector<std::pair<const char*, QVariant>> svojstva;
    // Runs after the properties are set and gets the form as a QObject, which it casts itself.
    // Left empty it is skipped.
    std::function<void(QObject*)> uzmi = {};
};

// What the user types into a control: a text box, a box of several lines or a date box; a
// check box is clicked.
struct Unos {
    // The control's objectName, looked up through all the dialog's descendants; a name that is not
    // found fails the case.
    const char* kontrola;
    // Read as Latin-1. A date is written dd.MM.yyyy, as in 15.03.2026, whatever format its box
    // shows. For a check box the text is not used and stands as "".
    const char* tekst;
};

// A stored value the save must leave: the SQL of one value and what it is (a number within
// half a cent, a date, a text).
struct Sacuvano {
    // Must lead with the wanted row: where the table holds others, the query names the row in a
    // WHERE or puts the newest first with ORDER BY ... DESC.
    const char* upit;
    // Its type picks the comparison: a double, a QDate, or anything else as text. Ids are
    // therefore given as QString::number(id) and flags as "-1" or "0".
    QVariant vrednost;
};

// One dialog's whole run, read by proveri. The tables below fill it by position, so the order of
// the members is part of their meaning: a case that needs a late member writes out those before
// it, as in "false, {}, {}, napravi<F_Blagajna_Det>". A new member belongs at the end, with a
// default.
struct Slucaj {
    // Used to make the dialog by name and, in either way of making it, as the objectName it must
    // have.
    const char* dijalog;
    // Set to 0 for a new document and read back after the save, when it must hold the stored row's
    // id.
    const char* kljuc;  // the dialog's id property
    // The chooser buttons clicked, in order, and what each chooser answers.
    std::vector<std::pair<const char*, Odgovor>> izbori;
    // Typed in this order after all the choosers have answered, so a typed amount replaces one
    // that a chooser proposed, and a box clicked before a field acts before that field is typed.
    std::vector<Unos> unosi;
    // Checked twice: after the first save and again after the unchanged second one.
    std::vector<Sacuvano> sacuvano;
    // A new document's first save keeps the dialog open on it, changing it (its lines next).
    bool ostajeOtvoren = false;
    // The controls a new document shows otherwise than a stored one (a pick shown as chosen, a
    // rate with fewer decimals, a box its lines fill): compared from the reopening on.
    std::vector<const char*> drugacijeNov = {};
    // What the dialog is given before it reads (a line's document, an internal calculation).
    std::vector<std::pair<const char*, QVariant>> svojstva = {};
    // A dialog its register makes itself, not by name.
    QDialog* (*napravi)() = nullptr;
};

// Gives each dialog class a plain function of one signature, so that a case can hold it as a
// pointer without a lambda of its own.
template <class D>
QDialog* napravi() {
    // Made without a parent, so the caller owns it; otvori takes it into a unique_ptr at once.
    return new D;
}

// Plays the user on the program's document dialogs. SetUp writes the rows the choosers will offer;
// each test then hands a table of cases to proveri, which opens a dialog with otvori, answers its
// choosers through the queue filled by odgovaraj, types with kucaj, saves with snimi and compares
// the screen (prikaz) and the tables (proveriSacuvano) over three openings. The ids and the queue
// are the state these steps share.
class KucanjeKrozDijalogeDb : public test::ProgramDokumentiDb {
  protected:
    // The order of the inserts matters: later rows refer to earlier ones, by the ids kept in
    // members or by a code looked up in SQL.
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
             "RETURNING Oj_Id"},
            {&tipTroska,
             "INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka, Tur_Odbija_PDV) VALUES "
             "('Usluge', 'U', -1) RETURNING Tur_Id"},
            {&banka,
             "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B1', 'Banka') "
             "RETURNING Pl_Id"},
            {&tekuciRacun,
             "INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES ((SELECT Pl_Id FROM "
             "Pravna_Lica WHERE Pl_Sifra = 'B1'), (SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra = "
             "'K1'), '160-1234-56') RETURNING Tr_Id"},
            {&evro, "SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'"}};
        // Run from top to bottom, each key going to its member. The account's row finds its bank
        // by the code B1, so the bank has to come first; K1 is not inserted here and must be there
        // from the base SetUp. The last entry inserts nothing and just looks up the euro's key.
        for (const auto& [cilj, sql] : redovi) *cilj = id(sql);
        // The buyer is a domestic one.
        const int drzava =
            id("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Srbija', 1) RETURNING Drz_Id");
        // The buyer is tied to the country through a place: partner to Mes_Id, place to Drz_Id,
        // country with Drz_Maticna 1.
        const int mesto =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Novi Sad', :d) "
               "RETURNING Mes_Id",
               {{s("d"), drzava}});
        // The buyer's row exists already from the base SetUp, so it is updated and not inserted.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Mes_Id = :m WHERE Pl_Id = :p"),
                    {{s("m"), mesto}, {s("p"), kupac}});
        // The firm's account and a goods advance to take lines.
        racunFirme =
            id("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, (SELECT Pl_Id FROM "
               "Komitenti WHERE Kom_Id = 1), '160-1-11') RETURNING Tr_Id",
               {{s("b"), banka}});
        // Its number, R-1/26, differs from those typed in the sales test (A-7/26, A-8/26, R-3/26),
        // so the queries by number there do not meet this row. It gets its id in Zia_Rac before
        // any dialog writes to that table.
        robniAvans = id(
            "INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Datum, Zia_Vrednost, "
            "Zia_Porez, Zia_Ima_Porez) VALUES (1, :k, 1, 'R-1/26', :d, 0, 0, -1) RETURNING Zia_Id",
            {{s("k"), kupac}, {s("d"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))}});
        // The article that the advance's line will choose; robaAvansa answers with this id and the
        // same name, A-1.
        artikalAvansa = roba("A-1");
        // A supplier of the home country, as the domestic book's entries take.
        const int beograd =
            id("INSERT INTO Mesta (MES_NAZIV, Drz_Id) SELECT 'Beograd', MIN(Drz_Id) FROM Drzave "
               "WHERE Drz_Maticna = 1 RETURNING Mes_Id");
        // Placed in the home country through its place. MIN(Drz_Id) above gives one row even when
        // several countries are marked, so one place is inserted and one id comes back.
        dobavljac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id) VALUES ('D1', "
               "'Dobavljac', :m) RETURNING Pl_Id",
               {{s("m"), beograd}});
        // An order that takes lines, and an article to order.
        artikal = roba("V-8");
        // This order is in Zu_Por before the purchasing test saves its own, which is why the
        // queries there sort by Zupor_Id descending.
        porudzbenica =
            id("INSERT INTO Zu_Por (Kom_Id, Pl_Id, Zupor_Red_Br, Zupor_Br_Dok, Zupor_Datum) VALUES "
               "(1, :p, 1, '001/26', '2026-03-01') RETURNING Zupor_Id",
               {{s("p"), dobavljac}});
    }

    // The choosers answer in the order they open.
    void odgovaraj(std::vector<Odgovor> odgovori) {
        // Replaces the whole queue, so a case starts with its own answers and none of an earlier
        // one's.
        red_.assign(odgovori.begin(), odgovori.end());
        // Called for each modal form from now on. It captures this and reads red_ at the time of
        // the call, so the answers are those waiting then.
        Modalno::postaviRukovaoca([this](QObject* f) {
            // Just the front of the queue is compared: the right chooser at the wrong moment fails
            // as well. The test for empty comes first because front() of an empty deque is
            // undefined.
            if (red_.empty() || f->objectName() != QLatin1String(red_.front().forma)) {
                // Notes the failure and goes on; the 0 returned next tells the dialog that nothing
                // was chosen, so the program is not left waiting for a user.
                ADD_FAILURE() << "unexpected " << f->objectName().toStdString();
                return 0;
            }
            // The properties are set by name, so the handler needs no knowledge of the chooser's
            // class.
            for (const auto& [ime, v] : red_.front().svojstva) f->setProperty(ime, v);
            // A std::function without a target would throw when called, hence the test.
            if (red_.front().uzmi) red_.front().uzmi(f);
            // The article chooser gives its pick in `rez`.
            if (auto* r = qobject_cast<F_Roba_Izbor*>(f))
                for (const auto& [ime, v] : red_.front().svojstva) {
                    // qstrcmp compares the letters; == on two const char* would compare addresses.
                    // An answer given through uzmi has no properties, so this loop leaves its rez
                    // as it was set.
                    if (qstrcmp(ime, "Rob_Id") == 0) r->rez.Rob_Id = v.toInt();
                    if (qstrcmp(ime, "Rob_NAZIV") == 0) r->rez.Rob_NAZIV = v.toString();
                    if (qstrcmp(ime, "Jm_Oznaka") == 0) r->rez.Jm_Oznaka = v.toString();
                }
            // Taken off last, because the steps above still read from the front element.
            red_.pop_front();
            // Counts as the user's acceptance, against the 0 returned for an unexpected form.
            return 1;
        });
    }

    // Makes the dialog, sets its mode and id, and has it read its document. proveri passes editMod
    // 2 with id 0 for a new document, 1 for a stored one to be saved again, and 0 for a last look
    // without a save. Returns null when what was made is no QDialog.
    static std::unique_ptr<QDialog> otvori(const char* ime, int editMod, const char* kljuc, int id,
                                           const Slucaj& c) {
        // A function in the case goes before the name, for dialogs that the form factory is not
        // asked for.
        std::unique_ptr<QObject> o(c.napravi ? c.napravi()
                                             : modMetod::NapraviFormu(QLatin1String(ime)));
        auto* d = qobject_cast<QDialog*>(o.get());
        // The object is still owned by o at this point and is deleted on the way out.
        if (!d) return nullptr;
        // Ownership leaves o here and is taken up again by the unique_ptr returned at the end;
        // without this the dialog would be deleted twice.
        o.release();
        d->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it past its accept
        // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a
        // function that returns one.
        EXPECT_TRUE(QLatin1String(ime) == d->objectName());
        // The mode and the id have to be in place before Ucitaj, which reads the document by them.
        d->setProperty("EditMod", editMod);
        d->setProperty(kljuc, id);
        // After the mode and the id and still before the reading; an order's line, for example,
        // gets here the Zupor_Id it belongs to.
        for (const auto& [svojstvo, v] : c.svojstva) d->setProperty(svojstvo, v);
        // Called by name because the dialog is known here just as a QDialog; Ucitaj must therefore
        // be a slot or invokable in each dialog tested.
        QMetaObject::invokeMethod(d, "Ucitaj");
        return std::unique_ptr<QDialog>(d);
    }

    // Every named control as the user reads it: texts, dates, checks and the names that
    // reference fields and selection labels show (with their ids).
    static std::map<QString, QString> prikaz(const QDialog& d) {
        // Keyed by objectName, so two readings can be compared whole and a difference shows the
        // control's name. Of two controls with one name the later one is kept.
        std::map<QString, QString> m;
        // Takes the descendants at any depth, so fields inside frames and tabs are read too.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            const QString ime = w->objectName();
            // Unnamed widgets could not be matched between two openings. Names with qt_ are Qt's
            // own inner parts, such as the qt_spinbox_lineedit in a date box, whose date is read
            // from the box itself below.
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
                     l && (qobject_cast<VezaPolje*>(w->parentWidget()) ||
                           l->property("Tag").isValid())) {
                // A stored row's missing reference shows as chosen "0": to the user it is none.
                const QString tag = l->property("Tag").toString();
                // Text and id together, so a right name with a wrong id is noticed: "Kupac" with
                // Tag 7 reads "Kupac #7". Without a Tag, or with Tag 0, it ends in a bare " #".
                m[ime] = l->text() + s(" #") + (tag == QLatin1String("0") ? QString() : tag);
            }
        }
        return m;
    }

    // Typed key by key over what the control holds.
    static void kucaj(QDialog& d, const Unos& u) {
        // Finds the control by name and picks the way of typing by its class; real key events are
        // sent, so the control's own handling of keys and changes runs as for a user. An ASSERT
        // here leaves just this function and marks the test as failed.
        QWidget* w = d.findChild<QWidget*>(QLatin1String(u.kontrola));
        ASSERT_NE(w, nullptr) << u.kontrola;
        if (auto* t = qobject_cast<QLineEdit*>(w)) {
            // With the old text selected the first key replaces it; otherwise "1234,56" would be
            // added to what the box already shows.
            t->selectAll();
            QTest::keyClicks(t, QLatin1String(u.tekst));
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            // As for a single line: the selected text gives way to the first key.
            e->selectAll();
            QTest::keyClicks(e, QLatin1String(u.tekst));
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            // A click turns the box over, so the result depends on how a new document starts.
            // chkSaReversa ends as -1, so it starts unchecked; chkAktivan of a contract ends as 0,
            // so it starts checked.
            c->click();
        } else if (auto* dp = qobject_cast<DatumPolje*>(w)) {
            // A date typed whole.
            dp->setFocus();
            // Sent as written, points included, while the plain date box below gets digits alone.
            QTest::keyClicks(dp, QLatin1String(u.tekst));
            // Tab moves the focus on, which ends the entry as it does for a user.
            QTest::keyClick(dp, Qt::Key_Tab);
        } else if (auto* dt = qobject_cast<QDateEdit*>(w)) {
            // Section by section from the day, in the box's own format.
            const QDate dan = QDate::fromString(QLatin1String(u.tekst), s("dd.MM.yyyy"));
            // Stops on a date that is not written as dd.MM.yyyy, before an empty date is turned
            // into keys.
            ASSERT_TRUE(dan.isValid()) << u.tekst;
            dt->setFocus();
            // The keys that follow go section by section from here, so the typing must begin in
            // the day.
            dt->setSelectedSection(QDateTimeEdit::DaySection);
            QString oblik = dt->displayFormat();  // each section typed full: "d" as "dd"
            // Doubles a d or M that stands alone and leaves longer groups as they are: "d.M.yyyy"
            // becomes "dd.MM.yyyy". A section then gets its full two digits, such as 03 for March,
            // and is complete; a single 3 could leave the box waiting for a second digit.
            oblik.replace(QRegularExpression(s("(?<![dM])([dM])(?![dM])")), s("\\1\\1"));
            // Only digits are typed: 15.03.2026 goes in as 15032026, and the box moves to the next
            // section when one is full. The order of the digits follows the box's own format, so a
            // box with another order is typed rightly as well.
            QTest::keyClicks(dt, dan.toString(oblik).remove(QRegularExpression(s("\\D"))));
            QTest::keyClick(dt, Qt::Key_Tab);
        } else {
            // Reached by a control of a class not handled above; the case has to name another
            // control or a branch has to be added.
            FAIL() << u.kontrola << " takes no typing";
        }
    }

    // Presses the save button and checks how the dialog ends. ostaje tells that the dialog is to
    // stay open on the document it has just stored.
    void snimi(QDialog& d, bool ostaje = false) {
        // Emptied first, so that the messages counted below are those of this save.
        poruke.poruke.clear();
        // Each dialog run through here needs its save button named cmdSnimi.
        d.findChild<QPushButton*>(s("cmdSnimi"))->click();
        // A warning or refusal during the save is a failure, and its text is put in the test's
        // report.
        for (const auto& p : poruke.poruke) ADD_FAILURE() << p.tekst.toStdString();
        // A dialog that closes by its save has the result Accepted; one that stays open must not
        // have it.
        EXPECT_EQ(d.result() == QDialog::Accepted, !ostaje);
        // A dialog that stays has to turn from new (2) to editing (1), or its next save would
        // store a second document.
        if (ostaje) EXPECT_EQ(d.property("EditMod").toInt(), 1);
    }

    // Reads each expected value straight from the database, past the dialog, so a value that is
    // shown but not stored is found out.
    void proveriSacuvano(const Slucaj& c) {
        for (const Sacuvano& v : c.sacuvano) {
            SCOPED_TRACE(v.upit);
            const QVariant x = Sql::skalar(db(), QLatin1String(v.upit));
            // The type given in the case decides, not the type the database returns.
            switch (v.vrednost.typeId()) {
                case QMetaType::Double:
                    // The tolerance lets a product pass whether it is stored rounded or not: 3.333
                    // at 99.99 is 333.26667, which is 0.0033 from the expected 333.27.
                    EXPECT_NEAR(x.toDouble(), v.vrednost.toDouble(), 0.005);
                    break;
                case QMetaType::QDate:
                    // The time of day is dropped, so a column that holds a date with midnight
                    // equals the plain date.
                    EXPECT_EQ(x.toDateTime().date(), v.vrednost.toDate());
                    break;
                default:
                    // Text, and also numbers that must be exact: an id 7 reads "7" and a set flag
                    // "-1".
                    EXPECT_EQ(x.toString(), v.vrednost.toString());
            }
        }
    }

    // The location chooser's answer in its three properties; the name has to be the stored one,
    // since the reopened dialog reads the name from the table and is compared with what was
    // picked.
    static Odgovor lagerOdgovor(int zlg, const char* naziv) {
        return Odgovor{"F_Zlg_Izbor",
                       {{"Zlg_Id", zlg}, {"Zlg_Naziv", s(naziv)}, {"Zlg_Magacini", false}}};
    }
    // The chooser of a legal or a natural person keeps its result of its own.
    static Odgovor partnerOdgovor(int pl, const char* naziv) {
        // The id and the name are captured by value because the lambda runs later, when the
        // chooser opens. The name is a bare pointer, so it has to be a string that lives on, as
        // the literals passed here do.
        return Odgovor{"F_PLFL_Izbor", {}, [pl, naziv](QObject* o) {
                           auto* i = qobject_cast<F_PLFL_Izbor*>(o);
                           // Allowed in this lambda because it returns nothing; it leaves the
                           // lambda alone.
                           ASSERT_TRUE(i);
                           i->rez.Pl_Id = pl;
                           i->rez.Naziv = s(naziv);
                       }};
    }
    // The article chooser's pick of the advance's article.
    Odgovor robaAvansa() const {
        // Captures a copy of the id and not the fixture. The case also gives the dialog the
        // advance's id, so article and document are both rows made by SetUp.
        return Odgovor{"F_Roba_Izbor", {}, [a = artikalAvansa](QObject* f) {
                           auto* i = qobject_cast<F_Roba_Izbor*>(f);
                           ASSERT_TRUE(i);
                           // Replaces the whole result, so members not named here go back to their
                           // defaults. The price and the rate are offered to the line, and the
                           // case then types its own price over the offered one.
                           i->rez = {.Rob_Id = a,
                                     .Rob_NAZIV = s("A-1"),
                                     .Rob_Cena = 99.99,
                                     .Por_Id = 4,
                                     .Por_Stopa = 20,
                                     .Jm_Oznaka = s("kom"),
                                     .strTrOznaka = s("ROB")};
                       }};
    }

    // Each document opened new, its choosers answered, typed, saved; reopened it shows what was
    // typed and the table holds it; saved again unchanged, it stays so.
    void proveri(std::span<const Slucaj> slucajevi) {
        // The cases run one after another on one database, so rows saved by an earlier case are
        // still there for a later one. A failed ASSERT ends the remaining cases as well.
        for (const Slucaj& c : slucajevi) {
            SCOPED_TRACE(c.dijalog);
            std::vector<Odgovor> odgovori;
            // One answer for each button, copied in the order in which the buttons will be
            // clicked.
            for (const auto& [dugme, o] : c.izbori) odgovori.push_back(o);
            // The queue must be full before the first click, since a chooser is answered the
            // moment it opens.
            odgovaraj(odgovori);
            // Mode 2 with id 0: a new document.
            auto nov = otvori(c.dijalog, 2, c.kljuc, 0, c);
            ASSERT_TRUE(nov);
            for (const auto& [dugme, o] : c.izbori)
                nov->findChild<QPushButton*>(QLatin1String(dugme))->click();
            // After the choosers, so that what is typed stands over what a choice filled in.
            for (const Unos& u : c.unosi) kucaj(*nov, u);
            // Works on a copy taken by value and removes the controls that may differ. The full
            // map stays as it is for the later comparison with the third opening.
            const auto bezDrugacijih = [&c](std::map<QString, QString> m) {
                for (const char* k : c.drugacijeNov) m.erase(QLatin1String(k));
                return m;
            };
            // Taken before the save, so that it holds what the user saw when pressing the button
            // and not what the save changed.
            const std::map<QString, QString> otkucano = prikaz(*nov);
            snimi(*nov, c.ostajeOtvoren);
            // The save must have put the new id in the same property that was 0.
            const int id = nov->property(c.kljuc).toInt();
            // Without an id there is no document to open again, so the test stops.
            ASSERT_GT(id, 0);
            proveriSacuvano(c);
            nov.reset();  // a form still open is what its name would give again

            // Mode 1: the stored document opened for a change, by the id that the first save gave.
            auto ponovo = otvori(c.dijalog, 1, c.kljuc, id, c);
            const std::map<QString, QString> sacuvan = prikaz(*ponovo);
            // Compares a reading from the table with one from the keys, apart from the controls
            // the case names in drugacijeNov. A field that the dialog saves but does not load, or
            // the other way round, shows up here.
            EXPECT_EQ(bezDrugacijih(sacuvan), bezDrugacijih(otkucano));
            // Nothing was typed in between. Saving a stored document has to close the dialog, also
            // where the first save of a new one kept it open.
            snimi(*ponovo);
            // The same id shows that the row was changed in place and no second one was made.
            EXPECT_EQ(ponovo->property(c.kljuc).toInt(), id);
            // The same expectations as after the first save: amounts and dates must not drift when
            // they are read, shown and written once more.
            proveriSacuvano(c);
            ponovo.reset();
            // Mode 0 and no save; the dialog is opened just to be read.
            auto treci = otvori(c.dijalog, 0, c.kljuc, id, c);
            // Compared whole, without leaving controls out: both readings come from the stored
            // document, so the differences of a new one no longer excuse anything.
            EXPECT_EQ(prikaz(*treci), sacuvan);
        }
    }

    // Keys of the rows made in SetUp, kept for the choosers' answers and the expected values. They
    // are 0 until then, so a table of cases has to be built in the test body, after SetUp.
    int drugiLager = 0, oj = 0, tipTroska = 0, banka = 0, tekuciRacun = 0, evro = 0;
    int racunFirme = 0, robniAvans = 0, artikalAvansa = 0, dobavljac = 0, artikal = 0;
    int porudzbenica = 0;

  private:
    // A member, so it holds from the making of the fixture, before SetUp, until after TearDown.
    // Amounts in the cases are typed with a decimal comma, as in "1.234,56", and depend on it.
    const test::SrpskiLokalUTestu lokal_;  // amounts typed and shown as the program does
    // The answers still to be given, the next one in front; filled by odgovaraj and used up by the
    // handler.
    std::deque<Odgovor> red_;
};

// The stock dialogs.
TEST_F(KucanjeKrozDijalogeDb, Robno) {
    // Here each dialog has a table of its own, so the queries can do without a WHERE and read the
    // one row. The document types are the exception and are picked by the typed mark RNX. Cases
    // for the second location store drugiLager, which tells a chosen location from one that a new
    // document might start with. A box that is clicked and expected as -1 shows how a set flag is
    // stored.
    const Slucaj slucajevi[] = {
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
        {"F_Ispravka_Det",
         "Zispr_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"txtNapomena", "Nova cena"}, {"dtpDatum", "15.03.2026"}},
         {{"SELECT Zispr_Datum FROM Zag_Ispravka", QDate(2026, 3, 15)},
          {"SELECT Zispr_Napomena FROM Zag_Ispravka", s("Nova cena")},
          {"SELECT Zlg_Id FROM Zag_Ispravka", QString::number(lager)}}},
        {"F_Nivelacije_Det",
         "Zniv_Id",
         {{"cmdZlg", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"dtpDatum", "15.03.2026"}, {"dtpDatumKnjizenja", "16.03.2026"}},
         {{"SELECT Zniv_Datum FROM Zag_Niv", QDate(2026, 3, 15)},
          {"SELECT Zniv_Datum_Knjizenja FROM Zag_Niv", QDate(2026, 3, 16)},
          {"SELECT Zlg_Id FROM Zag_Niv", QString::number(drugiLager)}}},
        {"F_ZPS_Det",
         "Zps_Id",
         {{"cmdLager", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"dtpDatum", "15.03.2026"}},
         {{"SELECT Zps_Datum FROM Zag_Ps", QDate(2026, 3, 15)},
          {"SELECT Zlg_Id FROM Zag_Ps", QString::number(drugiLager)}}},
        {"F_ZPopis_Det",
         "Zpop_Id",
         {{"cmdLager", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"dtpDatum", "15.03.2026"}},
         {{"SELECT Zpop_Datum FROM Zag_Popis", QDate(2026, 3, 15)},
          {"SELECT Zlg_Id FROM Zag_Popis", QString::number(drugiLager)}}},
        {"F_Rashod_Det",
         "Zrh_Id",
         {},
         {{"chkSaReversa", ""}, {"txtNapomena", "Otpis"}, {"dtpDatum", "15.03.2026"}},
         {{"SELECT Zrh_Datum FROM Zag_Rash", QDate(2026, 3, 15)},
          {"SELECT Zrh_Sa_Reversa FROM Zag_Rash", s("-1")},
          {"SELECT Zrh_Napomena FROM Zag_Rash", s("Otpis")}}},
        {"F_Dokument_Det",
         "Dok_Id",
         {},
         {{"txtNaziv", "Nalog"}, {"txtOpis", "Radni nalog"}, {"txtOznaka", "RNX"}},
         {{"SELECT Dok_Naziv FROM Dokument WHERE Dok_Oznaka = 'RNX'", s("Nalog")},
          {"SELECT Dok_Opis FROM Dokument WHERE Dok_Oznaka = 'RNX'", s("Radni nalog")}}},
    };
    // The array is passed as a span, so it has to live until the call returns, which it does.
    proveri(slucajevi);
}

// The sales dialogs.
TEST_F(KucanjeKrozDijalogeDb, Prodaja) {
    // Made once and copied into the cases that need the same buyer.
    const Odgovor plfl = partnerOdgovor(kupac, "Kupac");
    // A natural person's buyer, as the buyer chooser of either kind gives one.
    const int fizicko = id(
        "INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING Fl_Id");
    // Sets Fl_Id and the name and does not touch Pl_Id; the case then expects the person's id in
    // Fl_Id and 0 for the missing Pl_Id.
    const Odgovor fl = Odgovor{"F_PLFL_Izbor", {}, [fizicko](QObject* o) {
                                   auto* i = qobject_cast<F_PLFL_Izbor*>(o);
                                   ASSERT_TRUE(i);
                                   // The natural person's key goes into its own member, beside the
                                   // Pl_Id that partnerOdgovor fills.
                                   i->rez.Fl_Id = fizicko;
                                   i->rez.Naziv = s("Petrovic Ana");
                               }};
    // The answer carries the article's price and tax rate too, so the line's dialog gets all it
    // shows from one pick.
    const Odgovor robaIzbor = robaAvansa();
    // The contract's type has to exist before the table below, which needs its id for both the
    // answer and the expected value.
    const int tipUgovora =
        id("INSERT INTO Tipovi_Ugovora (Tugo_Sifra, Tugo_NAZIV) VALUES ('OD', 'Odrzavanje') "
           "RETURNING Tugo_Id");
    // Several dialogs write to Zia_Rac, and it holds the advance from SetUp, so those queries go
    // by the typed number. Zi_Rac is read from its newest row. The tax of 205,76 is the part
    // contained in 1234,56 at 20 %: 1234.56 / 6. A click on chkImaPorez or chkAktivan is expected
    // as 0, because these boxes start checked. The true after the stored values marks the dialogs
    // that stay open after their first save.
    const Slucaj slucajevi[] = {
        {"F_Povratnica_Kupcu_Det",
         "Zip_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"dtpDatum", "15.03.2026"}, {"txtNapomena", "Vraceno neispravno"}},
         {{"SELECT Zip_Datum FROM Zi_Pov", QDate(2026, 3, 15)},
          {"SELECT Zip_Napomena FROM Zi_Pov", s("Vraceno neispravno")},
          {"SELECT Pl_Id FROM Zi_Pov", QString::number(kupac)},
          {"SELECT Zlg_Id FROM Zi_Pov", QString::number(lager)}}},
        {"F_KR1_Det",
         "Zkr_Id",
         {{"cmdZlg", lagerOdgovor(drugiLager, "Prodavnica")}},
         {{"txtKepoRedBr", "12"}, {"dtpDatum", "15.03.2026"}, {"txtNapomena", "Za prodavnicu"}},
         {{"SELECT Zkr_Datum FROM Zag_Kr1", QDate(2026, 3, 15)},
          {"SELECT Zkr_Kepo_Red_Br FROM Zag_Kr1", s("12")},
          {"SELECT Zkr_Napomena FROM Zag_Kr1", s("Za prodavnicu")},
          {"SELECT Zlg_Id FROM Zag_Kr1", QString::number(drugiLager)}}},
        {"F_Ir_Knjiga_Det",
         "Zir_Id",
         {{"cmdPL",
           {"F_PLFL_Izbor",
            {},
            [this](QObject* f) {
                // Reads kupac through this when the chooser opens. The fixture lives longer than
                // the handler's use of it.
                auto* i = qobject_cast<F_PLFL_Izbor*>(f);
                ASSERT_TRUE(i);
                // The name beside it is the buyer's stored name, so the label reads the same after
                // reopening.
                i->rez.Pl_Id = kupac;
                i->rez.Naziv = s("Kupac");
            }}}},
         {{"txtVrednost", "1234,56"},
          {"txtPorez", "205,76"},
          {"dtpDatum", "15.03.2026"},
          {"dtpValuta", "30.03.2026"},
          {"txtKurs", "117,1234"},
          {"txtNapomena", "Usluge za mart"}},
         {{"SELECT Zir_Vrednost FROM Zi_Rac ORDER BY Zir_Id DESC", 1234.56},
          {"SELECT Zir_Porez FROM Zi_Rac ORDER BY Zir_Id DESC", 205.76},
          {"SELECT Zir_Datum FROM Zi_Rac ORDER BY Zir_Id DESC", QDate(2026, 3, 15)},
          {"SELECT Zir_Valuta FROM Zi_Rac ORDER BY Zir_Id DESC", QDate(2026, 3, 30)},
          {"SELECT Zir_Kurs FROM Zi_Rac ORDER BY Zir_Id DESC", 117.1234},
          {"SELECT Zir_Napomena FROM Zi_Rac ORDER BY Zir_Id DESC", s("Usluge za mart")},
          {"SELECT Pl_Id FROM Zi_Rac ORDER BY Zir_Id DESC", QString::number(kupac)}},
         true},
        {"F_Ir_Avansi_Det",
         "Zia_Id",
         {{"cmdPL", plfl}},
         {{"txtBrDok", "A-7/26"},
          {"dtpDatum", "15.03.2026"},
          {"txtVrednost", "1234,56"},
          {"txtPorez", "205,76"},
          {"txtNapomena", "Avans za robu"}},
         {{"SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Br_Dok = 'A-7/26'", 1234.56},
          {"SELECT Zia_Porez FROM Zia_Rac WHERE Zia_Br_Dok = 'A-7/26'", 205.76},
          {"SELECT Zia_Datum FROM Zia_Rac WHERE Zia_Br_Dok = 'A-7/26'", QDate(2026, 3, 15)},
          {"SELECT Pl_Id FROM Zia_Rac WHERE Zia_Br_Dok = 'A-7/26'", QString::number(kupac)}},
         true},
        // A natural person's buyer and a rate chosen: the buyer shown as the pick, the rate
        // with its number, both as stored once reopened.
        {"F_Ir_Avansi_Det",
         "Zia_Id",
         {{"cmdPL", fl},
          {"cmdPorez", {"F_Porez_Izbor", {{"Por_Id", 4}, {"Por_Opis", s("Opsta")}}}}},
         {{"txtBrDok", "A-8/26"},
          {"dtpDatum", "16.03.2026"},
          {"txtVrednost", "333,27"},
          {"txtPorez", "55,55"},
          {"txtNapomena", "Avans fizickom licu"}},
         {{"SELECT Zia_Vrednost FROM Zia_Rac WHERE Zia_Br_Dok = 'A-8/26'", 333.27},
          {"SELECT Zia_Porez FROM Zia_Rac WHERE Zia_Br_Dok = 'A-8/26'", 55.55},
          {"SELECT Fl_Id FROM Zia_Rac WHERE Zia_Br_Dok = 'A-8/26'", QString::number(fizicko)},
          {"SELECT COALESCE(Pl_Id, 0) FROM Zia_Rac WHERE Zia_Br_Dok = 'A-8/26'", s("0")},
          {"SELECT Por_Id FROM Zia_Rac WHERE Zia_Br_Dok = 'A-8/26'", s("4")}},
         true,
         {"lblPL", "lblPorez"}},
        {"F_Ir_Avansni_Rob_Det",
         "Zia_Id",
         {{"cmdPL", plfl},
          {"cmdTR",
           {"F_Tekuci_Racun_Izbor",
            {{"Tr_Id", racunFirme}, {"Banka", s("Banka")}, {"Tr_Broj", s("160-1-11")}}}}},
         {{"txtBrDok", "R-3/26"},
          {"dtpDatum", "16.03.2026"},
          {"chkImaPorez", ""},
          {"txtNapomena", "Robni avans"}},
         {{"SELECT Zia_Datum FROM Zia_Rac WHERE Zia_Br_Dok = 'R-3/26'", QDate(2026, 3, 16)},
          {"SELECT Zia_Ima_Porez FROM Zia_Rac WHERE Zia_Br_Dok = 'R-3/26'", s("0")},
          {"SELECT Tr_Id FROM Zia_Rac WHERE Zia_Br_Dok = 'R-3/26'", QString::number(racunFirme)}}},
        {"F_Pisma_Det",
         "Pis_Id",
         {{"cmdPL", plfl}},
         {{"txtBrDok", "KP-4"},
          {"dtpDatum", "18.03.2026"},
          {"txtDuguje", "3333,33"},
          {"txtNapomena", "Odobrenje"}},
         {{"SELECT Pis_Duguje FROM Pisma", 3333.33},
          {"SELECT Pis_Datum FROM Pisma", QDate(2026, 3, 18)},
          {"SELECT Pis_Br_Dok FROM Pisma", s("KP-4")},
          {"SELECT Pl_Id FROM Pisma", QString::number(kupac)}},
         true},
        {"F_IR_Avans_Stavka_Det",
         "Sia_Id",
         {{"cmdRoba", robaIzbor}},
         {{"txtKolicina", "3,333"}, {"txtCena", "99,99"}, {"txtRabat", "2,5"}},
         {{"SELECT Sia_Kolicina FROM Sia_Rac", 3.333},
          {"SELECT Sia_Cena FROM Sia_Rac", 99.99},
          {"SELECT Sia_Rabat FROM Sia_Rac", 2.5},
          {"SELECT Sia_Opis FROM Sia_Rac", s("A-1")},
          {"SELECT Rob_Id FROM Sia_Rac", QString::number(artikalAvansa)},
          {"SELECT Zia_Id FROM Sia_Rac", QString::number(robniAvans)}},
         false,
         // The chooser shows the rate as a whole number, the saved line with its decimals.
         {"lblStopa"},
         {{"Zia_Id", robniAvans}}},
        {"F_Ugovori_Det",
         "Ugo_Id",
         {{"cmdTugo",
           {"F_Tipovi_Ugovora_Izbor", {{"Tugo_Id", tipUgovora}, {"Tugo_NAZIV", s("Odrzavanje")}}}},
          {"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdOj", {"F_OJ_Izbor", {{"Oj_Id", oj}, {"Oj_Naziv", s("Odeljenje")}}}}},
         {{"txtNaziv", "Odrzavanje opreme"},
          {"txtOpis", "Redovno i hitno"},
          {"dtpDatum", "15.03.2026"},
          {"dtpVaziDo", "15.03.2027"},
          {"txtRokPlacanja", "15"},
          {"txtNacinIsporuke", "Kamionom"},
          {"txtRokIsporukeOpis", "Odmah"},
          {"txtRokIsporuke", "3"},
          {"txtMestoIsporuke", "Novi Sad"},
          {"txtGarantniRok", "365"},
          {"dtpDatumRaskida", "31.12.2026"},
          {"txtOtkazniRok", "30"},
          {"txtCena", "99.99"},
          {"chkAktivan", ""},
          {"txtKreditniLimit", "3333,33"}},
         {{"SELECT Ugo_Naziv FROM Ugovori", s("Odrzavanje opreme")},
          {"SELECT Ugo_Datum FROM Ugovori", QDate(2026, 3, 15)},
          {"SELECT Ugo_Datum_Raskida FROM Ugovori", QDate(2026, 12, 31)},
          {"SELECT Ugo_Rok_Placanja FROM Ugovori", s("15")},
          {"SELECT Ugo_Cena FROM Ugovori", 99.99},
          {"SELECT Ugo_Kreditni_Limit FROM Ugovori", 3333.33},
          {"SELECT Ugo_Aktivan FROM Ugovori", s("0")},
          {"SELECT Ugo_Mesto_Isporuke FROM Ugovori", s("Novi Sad")},
          {"SELECT Ugo_Vazi_Do FROM Ugovori", QDate(2027, 3, 15)},
          {"SELECT Ugo_Otkazni_Rok FROM Ugovori", s("30")},
          {"SELECT Tugo_Id FROM Ugovori", QString::number(tipUgovora)},
          {"SELECT Pl_Id FROM Ugovori", QString::number(kupac)},
          {"SELECT Oj_Id FROM Ugovori", QString::number(oj)}},
         true,
         // An amount typed with a comma shows again with a point.
         {"txtKreditniLimit"},
         {},
         napravi<F_Ugovori_Det>},
    };
    // Runs the cases in the order of the table; the two advances of F_Ir_Avansi_Det are told apart
    // by their numbers and not by their place.
    proveri(slucajevi);
}

// The purchasing dialogs.
TEST_F(KucanjeKrozDijalogeDb, Nabavka) {
    // The order counts. The first F_Ur_Avansi_Det reads Zua_Rac without a WHERE, which holds while
    // its row is the only one; the second goes by U-13/26. In the same way F_Ur_Knjiga_Det reads
    // Zu_Rac plainly and F_Ur_Det, which comes later and writes to the same table, takes the
    // newest row. A new case for one of these tables belongs after them, with a query that picks
    // its own row.
    const Slucaj slucajevi[] = {
        {"F_Ur_Avansi_Det",
         "Zua_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdTur", {"F_Ur_Tip_Izbor", {{"Tur_Id", tipTroska}, {"Tur_NAZIV", s("Usluge")}}}}},
         {{"txtBrDok", "U-12/26"},
          {"dtpDatum", "17.03.2026"},
          {"txtVrednost", "1.234,56"},
          {"chkPDV", ""},
          {"txtPorez", "0,00"},
          {"txtNapomena", "Avans dobavlja~u"}},
         {{"SELECT Zua_Vrednost FROM Zua_Rac", 1234.56},
          {"SELECT Zua_Datum FROM Zua_Rac", QDate(2026, 3, 17)},
          {"SELECT Zua_Br_Dok FROM Zua_Rac", s("U-12/26")},
          {"SELECT Zua_PDV FROM Zua_Rac", s("-1")},
          {"SELECT Tur_Id FROM Zua_Rac", QString::number(tipTroska)}}},
        // A rate chosen (the tax it proposes typed over): kept by its id, shown as stored once
        // reopened.
        {"F_Ur_Avansi_Det",
         "Zua_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdTur", {"F_Ur_Tip_Izbor", {{"Tur_Id", tipTroska}, {"Tur_NAZIV", s("Usluge")}}}},
          {"cmdPorez",
           {"F_Porez_Izbor", {{"Por_Id", 4}, {"Por_Stopa", 20.0}, {"Por_Opis", s("Opsta")}}}}},
         {{"txtBrDok", "U-13/26"},
          {"dtpDatum", "18.03.2026"},
          {"chkPDV", ""},
          {"txtVrednost", "333,27"},
          {"txtPorez", "55,55"},
          {"txtNapomena", "Avans sa stopom"}},
         {{"SELECT Zua_Vrednost FROM Zua_Rac WHERE Zua_Br_Dok = 'U-13/26'", 333.27},
          {"SELECT Zua_Porez FROM Zua_Rac WHERE Zua_Br_Dok = 'U-13/26'", 55.55},
          {"SELECT Por_Id FROM Zua_Rac WHERE Zua_Br_Dok = 'U-13/26'", s("4")}},
         false,
         {"lblPorez"}},
        {"F_Zuk_Odjava_Det",
         "Zuo_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")}, {"cmdPL", partnerOdgovor(kupac, "Kupac")}},
         // Its value is its items' sum: a sign-off without items shows and keeps none.
         {{"txtVrednost", "0,00"},
          {"dtpDatum", "15.03.2026"},
          {"txtNapomena", "Prodato u martu"},
          {"chkRate", ""}},
         {{"SELECT Zuo_Vrednost FROM Zuk_Odjava", 0.0},
          {"SELECT Zuo_Dat_Dok FROM Zuk_Odjava", QDate(2026, 3, 15)},
          {"SELECT Zuo_Napomena FROM Zuk_Odjava", s("Prodato u martu")},
          {"SELECT CASE WHEN Zuo_Rate <> 0 THEN 1 ELSE 0 END FROM Zuk_Odjava", s("1")},
          {"SELECT Pl_Id FROM Zuk_Odjava", QString::number(kupac)},
          {"SELECT Zlg_Id FROM Zuk_Odjava", QString::number(lager)}}},
        {"F_UP_Knjiga_Det",
         "Zupr_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}}},
         {{"txtBrDok", "UP-7"},
          {"dtpDatum", "15.03.2026"},
          {"dtpValuta", "30.03.2026"},
          {"txtVrednost", "3.333,33"},
          {"txtNapomena", "Avans"}},
         {{"SELECT Zupr_Vrednost FROM Zu_Pred", 3333.33},
          {"SELECT Zupr_Datum FROM Zu_Pred", QDate(2026, 3, 15)},
          {"SELECT Zupr_Valuta FROM Zu_Pred", QDate(2026, 3, 30)},
          {"SELECT Zupr_Br_Dok FROM Zu_Pred", s("UP-7")},
          {"SELECT Pl_Id FROM Zu_Pred", QString::number(kupac)}}},
        {"F_Povratnica_Dobavljacu_Det",
         "Zup_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"dtpDatum", "15.03.2026"}, {"txtNapomena", "Neispravna roba"}, {"chkPotvrdjeno", ""}},
         {{"SELECT Zup_Datum FROM Zu_Pov", QDate(2026, 3, 15)},
          {"SELECT Zup_Napomena FROM Zu_Pov", s("Neispravna roba")},
          {"SELECT Pl_Id FROM Zu_Pov", QString::number(kupac)},
          {"SELECT Zlg_Id FROM Zu_Pov", QString::number(lager)}}},
        {"F_Ur_Knjiga_Det",
         "Zur_Id",
         {{"cmdPL", partnerOdgovor(dobavljac, "Dobavljac")},
          {"cmdTur", {"F_Ur_Tip_Izbor", {{"Tur_Id", tipTroska}, {"Tur_NAZIV", s("Usluge")}}}}},
         {{"txtBrDok", "UR-15"},
          {"txtDelovodniBroj", "D-3"},
          {"dtpDatum", "15.03.2026"},
          {"txtVrednost", "3.333,33"},
          {"txtNapomena", "Zakup"}},
         {{"SELECT Zur_Vrednost FROM Zu_Rac", 3333.33},
          {"SELECT Zur_Datum FROM Zu_Rac", QDate(2026, 3, 15)},
          {"SELECT Zur_Br_Dok FROM Zu_Rac", s("UR-15")},
          {"SELECT Zur_Delovodni_Broj FROM Zu_Rac", s("D-3")},
          {"SELECT Tur_Id FROM Zu_Rac", QString::number(tipTroska)},
          {"SELECT Pl_Id FROM Zu_Rac", QString::number(dobavljac)}},
         true,
         {"txtKurs", "txtPorez", "dtpDatumPDV"}},
        {"F_Porudzbenica_Det",
         "Zupor_Id",
         {{"cmdPL", {"F_PL_Izbor", {{"Pl_Id", dobavljac}, {"Pl_Naziv", s("Dobavljac")}}}},
          {"cmdZlg", lagerOdgovor(lager, "Magacin")}},
         {{"dtpDatum", "15.03.2026"}, {"txtNapomena", "Hitno"}, {"chkZatvorena", ""}},
         {{"SELECT Zupor_Datum FROM Zu_Por ORDER BY Zupor_Id DESC", QDate(2026, 3, 15)},
          {"SELECT Zupor_Napomena FROM Zu_Por ORDER BY Zupor_Id DESC", s("Hitno")},
          {"SELECT CASE WHEN Zupor_Zatvorena <> 0 THEN 1 ELSE 0 END FROM Zu_Por ORDER BY Zupor_Id "
           "DESC",
           s("1")},
          {"SELECT Pl_Id FROM Zu_Por ORDER BY Zupor_Id DESC", QString::number(dobavljac)},
          {"SELECT Zlg_Id FROM Zu_Por ORDER BY Zupor_Id DESC", QString::number(lager)}}},
        {"F_Ur_Det",
         "Zur_Id",
         {{"cmdPL", partnerOdgovor(dobavljac, "Dobavljac")},
          {"cmdLager", lagerOdgovor(lager, "Magacin")}},
         {{"txtBrDok", "UR-16"},
          {"txtDelovodniBroj", "D-3"},
          {"dtpDatum", "15.03.2026"},
          {"dtpValuta", "30.03.2026"},
          {"txtRabat", "2,5"},
          {"txtZavTr", "33,33"},
          {"txtNapomena", "Roba za prodavnicu"}},
         {{"SELECT Zur_Br_Dok FROM Zu_Rac ORDER BY Zur_Id DESC", s("UR-16")},
          {"SELECT Zur_Delovodni_Broj FROM Zu_Rac ORDER BY Zur_Id DESC", s("D-3")},
          {"SELECT Zur_Datum FROM Zu_Rac ORDER BY Zur_Id DESC", QDate(2026, 3, 15)},
          {"SELECT Zur_Valuta FROM Zu_Rac ORDER BY Zur_Id DESC", QDate(2026, 3, 30)},
          {"SELECT Zur_Rabat FROM Zu_Rac ORDER BY Zur_Id DESC", 2.5},
          {"SELECT Zur_Zav_Tr FROM Zu_Rac ORDER BY Zur_Id DESC", 33.33},
          {"SELECT Zur_Napomena FROM Zu_Rac ORDER BY Zur_Id DESC", s("Roba za prodavnicu")},
          {"SELECT Pl_Id FROM Zu_Rac ORDER BY Zur_Id DESC", QString::number(dobavljac)},
          {"SELECT Zlg_Id FROM Zu_Rac ORDER BY Zur_Id DESC", QString::number(lager)}},
         false,
         {"txtKurs", "txtVrednost", "dtpDatumPDV"}},
        {"F_Porudzbenica_Stavka_Det",
         "Supor_Id",
         {{"cmdRoba",
           {"F_Slg_Izbor_Za_RN",
            {},
            [this](QObject* o) {
                // The cast to a reference throws std::bad_cast when another form opens, so there
                // is no pointer to test.
                auto& i = dynamic_cast<F_Slg_Izbor_Za_RN&>(*o);
                // The article made in SetUp for ordering, other than the one on the advance.
                i.rez.Rob_Id = artikal;
                i.rez.Rob_NAZIV = s("V-8");
                i.rez.Jm_Oznaka = s("kom");
                // The same price as the case types. With 3,333 typed as the quantity the value is
                // 333.26667, expected as 333.27; txtVrednost is left out of the first comparison,
                // since it may show otherwise once stored.
                i.rez.Rob_Cena = 99.99;
            }}}},
         {{"txtKolicina", "3,333"}, {"txtCena", "99,99"}, {"txtOpis", "Vijak M8"}},
         {{"SELECT Supor_Kolicina FROM Su_Por", 3.333},
          {"SELECT Supor_Cena FROM Su_Por", 99.99},
          {"SELECT Supor_Vrednost FROM Su_Por", 333.27},
          {"SELECT Supor_Opis FROM Su_Por", s("Vijak M8")},
          {"SELECT Rob_Id FROM Su_Por", QString::number(artikal)}},
         false,
         {"txtVrednost"},
         {{"Zupor_Id", porudzbenica}}},
    };
    // The line's case gets its order through Zupor_Id in the case's properties, so it does not
    // depend on the order saved by the case before it.
    proveri(slucajevi);
}

// The retail and production dialogs.
TEST_F(KucanjeKrozDijalogeDb, MaloprodajaIProizvodnja) {
    // A product named as the choosers give it.
    const int proizvod =
        id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
           "VALUES (1, 4, 13, 750, 'P1', 'Sto') RETURNING Rob_Id");
    // A method of payment and a tax rate as the takings' choosers give them (the rate shows its
    // number).
    const QString nacin =
        Sql::skalar(db(), s("SELECT Npl_Naziv FROM Nacin_Placanja WHERE Npl_Id = 4")).toString();
    // Format g with 15 digits writes the rate without trailing zeros, 20.0 as "20". Read from the
    // table and not written out, so the label after the pick can equal the one after reopening.
    const QString stopa = QString::number(
        Sql::skalar(db(), s("SELECT Por_Stopa FROM Porezi WHERE Por_Id = 4")).toDouble(), 'g', 15);
    // Three dialogs here store into Zag_Nal. F_Radni_Nalog_Det comes first and reads the table
    // without a WHERE, while its row is alone there; the short order is picked by Znl_Vrsta 1 and
    // the last dialog by Znl_Vrsta 3. Moving the first one down would let it read another's row.
    // The takings are read from the rows with Paz_Za_Uplatu 0. The product's answer uses
    // properties, which the handler copies into rez for F_Roba_Izbor.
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
        {"F_Pazar_Det",
         "Paz_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")},
          {"cmdPorez", {"F_Porez_Izbor", {{"Por_Id", 4}, {"Por_Opis", stopa}}}},
          {"cmdNacinPlacanja", {"F_Nacin_Placanja_Izbor", {{"Npl_Id", 4}, {"Npl_NAZIV", nacin}}}}},
         {{"txtVrednost", "1234,56"},
          {"txtNabavnaVrednost", "999,99"},
          {"dtpDatum", "15.03.2026"},
          {"txtKontrolniBroj", "K-7"},
          {"txtNapomena", "Smena 1"}},
         {{"SELECT Paz_Vrednost FROM Pazar WHERE Paz_Za_Uplatu = 0", 1234.56},
          {"SELECT Paz_Nabavna_Vrednost FROM Pazar WHERE Paz_Za_Uplatu = 0", 999.99},
          {"SELECT Paz_Datum FROM Pazar WHERE Paz_Za_Uplatu = 0", QDate(2026, 3, 15)},
          {"SELECT Paz_Kontrolni_Broj FROM Pazar WHERE Paz_Za_Uplatu = 0", s("K-7")},
          {"SELECT Paz_Napomena FROM Pazar WHERE Paz_Za_Uplatu = 0", s("Smena 1")},
          {"SELECT Npl_Id FROM Pazar WHERE Paz_Za_Uplatu = 0", s("4")},
          {"SELECT Zlg_Id FROM Pazar WHERE Paz_Za_Uplatu = 0", QString::number(lager)}}},
        {"F_Radni_Nalog_Det",
         "Znl_Id",
         {},
         {{"txtNapomena", "Izrada stola"}, {"dtDatum", "15.03.2026"}},
         {{"SELECT Znl_Datum FROM Zag_Nal", QDate(2026, 3, 15)},
          {"SELECT Znl_Napomena FROM Zag_Nal", s("Izrada stola")}}},
        {"F_Radni_Nalog_Kratki_Det",
         "Znl_Id",
         {{"cmdZlg", lagerOdgovor(lager, "Magacin")},
          {"cmdProizvod",
           {"F_Roba_Izbor",
            {{"Rob_Id", proizvod}, {"Rob_NAZIV", s("Sto")}, {"Jm_Oznaka", s("kom")}}}}},
         {{"txtKolicina", "3,333"},
          {"txtCena", "99,99"},
          {"txtProdCen", "120,5"},
          {"dtpDatum", "16.03.2026"}},
         {{"SELECT Znl_Kolicina FROM Zag_Nal WHERE Znl_Vrsta = 1", 3.333},
          {"SELECT Znl_Cena FROM Zag_Nal WHERE Znl_Vrsta = 1", 99.99},
          {"SELECT Znl_Prod_Cena FROM Zag_Nal WHERE Znl_Vrsta = 1", 120.5},
          {"SELECT Znl_Datum FROM Zag_Nal WHERE Znl_Vrsta = 1", QDate(2026, 3, 16)},
          {"SELECT Rob_Id FROM Zag_Nal WHERE Znl_Vrsta = 1", QString::number(proizvod)},
          {"SELECT Zlg_Id FROM Zag_Nal WHERE Znl_Vrsta = 1", QString::number(lager)}}},
        {"F_Sastavnica_Det",
         "Zs_Id",
         {{"cmdRoba",
           {"F_Roba_Izbor",
            {{"Rob_Id", proizvod}, {"Rob_NAZIV", s("Sto")}, {"Jm_Oznaka", s("kom")}}}}},
         {{"txtKolicina", "2,5"}, {"txtNaziv", "Sto hrast"}, {"txtNapomena", "Lakirano"}},
         {{"SELECT Zs_Kolicina FROM Zag_Sast", 2.5},
          {"SELECT Zs_Naziv FROM Zag_Sast", s("Sto hrast")},
          {"SELECT Zs_Napomena FROM Zag_Sast", s("Lakirano")},
          {"SELECT Rob_Id FROM Zag_Sast", QString::number(proizvod)}}},
        {"F_RN_Kratki_Braven_Det",
         "Znl_Id",
         {{"cmdKupac", {"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}}},
          {"cmdZlg", lagerOdgovor(lager, "Magacin")},
          {"cmdProizvod",
           {"F_Roba_Izbor",
            {{"Rob_Id", proizvod}, {"Rob_NAZIV", s("Sto")}, {"Jm_Oznaka", s("kom")}}}}},
         {{"txtKolicina", "3,333"},
          {"dtpDatum", "17.03.2026"},
          {"dtpOd", "18.03.2026"},
          {"dtpDo", "20.03.2026"}},
         {{"SELECT Znl_Kolicina FROM Zag_Nal WHERE Znl_Vrsta = 3", 3.333},
          {"SELECT Znl_Datum FROM Zag_Nal WHERE Znl_Vrsta = 3", QDate(2026, 3, 17)},
          {"SELECT Znl_Datum_Od FROM Zag_Nal WHERE Znl_Vrsta = 3", QDate(2026, 3, 18)},
          {"SELECT Znl_Datum_Do FROM Zag_Nal WHERE Znl_Vrsta = 3", QDate(2026, 3, 20)},
          {"SELECT Pl_Id FROM Zag_Nal WHERE Znl_Vrsta = 3", QString::number(kupac)},
          {"SELECT Rob_Id FROM Zag_Nal WHERE Znl_Vrsta = 3", QString::number(proizvod)},
          {"SELECT Zlg_Id FROM Zag_Nal WHERE Znl_Vrsta = 3", QString::number(lager)}},
         true},
    };
    // The product's name, Sto, is the stored one in each answer, so the product's label can be
    // compared after reopening.
    proveri(slucajevi);
}

// The finance dialogs.
TEST_F(KucanjeKrozDijalogeDb, Finansije) {
    // One answer for three dialogs. The button differs: F_Kompenzacija_Det opens the chooser with
    // cmdDobavljac, and its partner is expected in Pl_Id_Kupac.
    const Odgovor partner{"F_PL_Izbor", {{"Pl_Id", kupac}, {"Pl_Naziv", s("Kupac")}}};
    // The invoice is a real row of 333.27; the chooser's answer repeats its id and amount, and the
    // interest calculation is expected to keep that amount as its base in Zok_Osnova.
    const int racunKupca = izlazni(333.27);
    // Apart from F_Izvod_Det, which is made by name, these dialogs come from napravi, so those
    // cases write out the members before it. The decimal sign follows the dialog: 117,1234 on a
    // statement, 117.1234 for exchange differences and 1234.56 in F_Zatvaranja_Det. The interest
    // case gets blnInterni before it reads, and its due date, 10.03.2026, is not typed but comes
    // from the chosen invoice's Zir_Valuta.
    const Slucaj slucajevi[] = {
        {"F_Blagajna_Det",
         "Zblg_Id",
         {{"cmdPL", partner}},
         {{"txtBrDok", "B-7"}, {"dtpDatum", "15.03.2026"}, {"txtNapomena", "Uplata pazara"}},
         {{"SELECT Zblg_Datum FROM Zag_Blag", QDate(2026, 3, 15)},
          {"SELECT Zblg_Br_Dok FROM Zag_Blag", s("B-7")},
          {"SELECT Pl_Id FROM Zag_Blag", QString::number(kupac)}},
         false,
         {},
         {},
         napravi<F_Blagajna_Det>},
        {"F_Izvod_Det",
         "Ziz_Id",
         {{"cmdRacun",
           {"F_Tekuci_Racun_Izbor",
            {{"Tr_Id", tekuciRacun}, {"Tr_Broj", s("160-1234-56")}, {"Banka", s("Banka")}}}}},
         {{"txtBrDok", "12"},
          {"dtpDatum", "15.03.2026"},
          {"txtKurs", "117,1234"},
          {"txtNapomena", "Izvod banke"}},
         {{"SELECT Ziz_Kurs FROM Zag_Izv", 117.1234},
          {"SELECT Ziz_Datum FROM Zag_Izv", QDate(2026, 3, 15)},
          {"SELECT Ziz_Br_Dok FROM Zag_Izv", s("12")},
          {"SELECT Tr_Id FROM Zag_Izv", QString::number(tekuciRacun)}}},
        {"F_Obracun_Kamata_Det",
         "Zok_Id",
         {{"cmdRacun",
           {"F_IR_Izbor",
            {{"Zir_Id", racunKupca},
             {"Zir_Br_Dok", s("00001/26")},
             {"lngPlId", kupac},
             {"Pl_Naziv", s("Kupac")},
             {"Zir_Datum", QDateTime(QDate(2026, 3, 2), QTime(0, 0))},
             {"Zir_Valuta", QDateTime(QDate(2026, 3, 10), QTime(0, 0))},
             {"Zir_Vrednost", 333.27}}}}},
         {{"dtpDo", "31.03.2026"}, {"txtNapomena", "Kamata za mart"}},
         {{"SELECT Zok_Osnova FROM Zaglavlja_Obracuna_Kamata", 333.27},
          {"SELECT Zok_Datum_Valute FROM Zaglavlja_Obracuna_Kamata", QDate(2026, 3, 10)},
          {"SELECT Zok_Datum_Do FROM Zaglavlja_Obracuna_Kamata", QDate(2026, 3, 31)},
          {"SELECT Zir_Id FROM Zaglavlja_Obracuna_Kamata", QString::number(racunKupca)}},
         false,
         {},
         {{"blnInterni", true}},
         napravi<F_Obracun_Kamata_Det>},
        {"F_Kompenzacija_Det",
         "Zkp_Id",
         {{"cmdDobavljac", partner}},
         {{"dtpDatum", "15.03.2026"}, {"txtNapomena", "Prebijanje"}},
         {{"SELECT Zkp_Datum FROM Zag_Komp", QDate(2026, 3, 15)},
          {"SELECT Zkp_Napomena FROM Zag_Komp", s("Prebijanje")},
          {"SELECT Pl_Id_Kupac FROM Zag_Komp", QString::number(kupac)}},
         false,
         {},
         {},
         napravi<F_Kompenzacija_Det>},
        {"F_Obracun_Kursnih_Razlika_Det",
         "Zokr_Id",
         {{"cmdValuta", {"F_Valute_Izbor", {{"Val_Id", evro}, {"Val_NAZIV", s("Evro")}}}}},
         {{"txtKurs", "117.1234"}, {"dtpDatum", "15.03.2026"}, {"txtNapomena", "Za mart"}},
         {{"SELECT Zokr_Kurs FROM Zag_Obracuni_Kursnih_Razlika", 117.1234},
          {"SELECT Zokr_Datum FROM Zag_Obracuni_Kursnih_Razlika", QDate(2026, 3, 15)},
          {"SELECT Val_Id FROM Zag_Obracuni_Kursnih_Razlika", QString::number(evro)}},
         false,
         {},
         {},
         napravi<F_Obracun_Kursnih_Razlika_Det>},
        {"F_Zatvaranja_Det",
         "Zatv_Id",
         {{"cmdPL", partner}},
         {{"txtBrDok", "Z-1"},
          {"dtpDatum", "15.03.2026"},
          {"dtpValuta", "20.03.2026"},
          {"txtDuguje", "1234.56"},
          {"txtNapomena", "Zatvaranje"}},
         {{"SELECT Zatv_Duguje FROM Zatvaranja", 1234.56},
          {"SELECT Zatv_Valuta FROM Zatvaranja", QDate(2026, 3, 20)},
          {"SELECT Pl_Id FROM Zatvaranja", QString::number(kupac)}},
         false,
         {},
         {},
         napravi<F_Zatvaranja_Det>},
    };
    // Each dialog of this table closes with its first save, so snimi expects Accepted in both
    // rounds.
    proveri(slucajevi);
}

}  // namespace
