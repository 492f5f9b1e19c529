/*
 * Builds the entry form of one employee loan and carries its values between widgets, a
 * KreditRadnika record and the database class. The field table kPoljaKredita drives both
 * directions: Procitaj fills the widgets through it and Snimi reads them back through it, so
 * widget names, table and constructor must agree. EditMod decides the path in both methods, and
 * Kr_Id names the loan to load and, after an add, hands back the new one. The two account fields
 * depend on the creditor and the person chosen, so their click handlers keep them in step. Nothing
 * is written until proveri returns an empty message.
 */
#include "payroll/krediti/F_Krediti_Radnika_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "payroll/krediti/F_Krediti_Radnika_Sel.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Heading for the messages of failed checks; errors from the save itself use "Kredit" instead.
const QString kNaslovKrediti = QStringLiteral("Krediti radnika");

// Each entry ties a widget's object name to a field of the loan, and entries with Prikaz::Kako
// also name the column whose text is displayed. The two account fields have no such column, so
// Procitaj composes their text separately. A field left out of this table is neither filled from a
// loan nor read back when saving.
const forma::PoljeForme kPoljaKredita[] = {
    {"txtRedBr", "Kr_Red_Br"},
    {"dtDatum", "Kr_Datum"},
    {"lblBanka", "Pl_Id", forma::Prikaz::Kako, "Pl_Naziv"},
    {"lblTR", "Tr_Id"},
    {"lblRadnik", "Fl_Id", forma::Prikaz::Kako, "Fl_Naziv"},
    {"lblTRRadnika", "Tr_Id_Radnika"},
    {"txtPartija", "Kr_Partija"},
    {"txtUkupanDug", "Kr_Ukupan_Dug"},
    {"txtPreostaliDug", "Kr_Preostali_Dug"},
    {"txtUkupnoMeseci", "Kr_Ukupno_Meseci"},
    {"txtPreostaloMeseci", "Kr_Preostalo_Meseci"},
    {"txtPrvaRata", "Kr_Prva_Rata"},
    {"txtOstaleRate", "Kr_Ostale_Rate"},
    {"lblVrsta", "Vkr_Id", forma::Prikaz::Kako, "Vkr_Naziv"},
    {"lblGrupni", "Gkr_Id", forma::Prikaz::Kako, "Gkr_Naziv"},
    {"lblNacinIsplate", "Nik_Id", forma::Prikaz::Kako, "Nik_Naziv"},
    {"dtpVaziOd", "Kr_Vazi_Od"},
    {"chkAktivan", "Kr_Aktivan"},
};
// Amount fields that Procitaj blanks for a new loan; proveri lets them stay empty.
const char* const kIznosiKredita[] = {"txtUkupanDug", "txtPreostaliDug", "txtPrvaRata",
                                      "txtOstaleRate"};
// Month counts, blanked in the same way, but checked as whole numbers when filled.
const char* const kMeseciKredita[] = {"txtUkupnoMeseci", "txtPreostaloMeseci"};

// Joins the converted bank name, the caller's separator and the account number: "Banka", "123" and
// ":" give "Banka:123". The click handlers pass ":", while Procitaj passes ": ".
QString racun(const QVariant& banka, const QVariant& broj, const QString& izmedju) {
    return modFont::UnicodeUWin(DajTekstPolja(banka)) + izmedju + DajTekstPolja(broj);
}

}  // namespace

// The object names given here are the contract with kPoljaKredita and with the findChild calls
// below. Links needed by the handlers or by proveri are kept as members; loan type and group loan
// are reached just through the table, so locals are enough for them.
F_Krediti_Radnika_Det::F_Krediti_Radnika_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Krediti_Radnika_Det"), QStringLiteral(" Kredit radnika"), parent) {
    banka_ =
        new VezaPolje("lblBanka", "cmdBanka", {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv"},
                      this, &F_Krediti_Radnika_Det::cmdBanka_Click);
    // The chooser description is empty because the choice depends on the current creditor;
    // cmdTR_Click opens the account chooser itself with that filter.
    tr_ = new VezaPolje("lblTR", "cmdTR", {}, this, &F_Krediti_Radnika_Det::cmdTR_Click);
    radnik_ = new VezaPolje("lblRadnik", "cmdRadnik",
                            {QStringLiteral("F_Radnici_Izbor"), "Fl_Id", "FL_PREZIME"}, this,
                            &F_Krediti_Radnika_Det::cmdRadnik_Click);
    // Same arrangement as for the creditor's account, filtered by the person in
    // cmdTRRadnika_Click.
    trRadnika_ = new VezaPolje("lblTRRadnika", "cmdTRRadnika", {}, this,
                               &F_Krediti_Radnika_Det::cmdTRRadnika_Click);
    auto* vrsta = new VezaPolje("lblVrsta", "cmdVrsta",
                                {QStringLiteral("F_Krediti_Vrste_Izbor"), "Vkr_Id", "Vkr_Naziv"});
    vrsta->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    auto* grupni = new VezaPolje("lblGrupni", "cmdGrupni",
                                 {QStringLiteral("F_Krediti_Grupni_Izbor"), "Gkr_Id", "Gkr_Naziv"});
    grupni->naKlik(VezaPolje::Radnja::IzaberiIliObrisi);
    nacin_ =
        new VezaPolje("lblNacinIsplate", "cmdNacinIsplate",
                      {QStringLiteral("F_Krediti_Vrste_Isplata_Izbor"), "Nik_Id", "Nik_Naziv"});
    // A required field, so its button chooses and does not offer clearing, unlike the optional
    // loan type and group loan.
    nacin_->naKlik(VezaPolje::Radnja::Izaberi);
    auto* aktivan = new QCheckBox;
    aktivan->setObjectName(QStringLiteral("chkAktivan"));
    QLineEdit* redBr = polje("txtRedBr", 10);
    redBr->setAlignment(Qt::AlignCenter);
    const auto iznos = [](const char* ime) {
        QLineEdit* e = polje(ime, 20);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    const auto meseci = [](const char* ime) {
        QLineEdit* e = polje(ime, 10);
        e->setAlignment(Qt::AlignCenter);
        return e;
    };

    // Rows are added in the order of the calls, which pairs each caption with its widget. All of
    // them go in before zavrsi closes the layout and postaviTelo places the frame in the form.
    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Redni broj:"), redBr);
    f.red(QStringLiteral("Datum:"), poljeDatuma("dtDatum"));
    f.red(QStringLiteral("Banka (kreditor):"), banka_);
    f.red(QString::fromUtf8("Tekući račun kreditora:"), tr_);
    f.red(QStringLiteral("Radnik:"), radnik_);
    f.red(QString::fromUtf8("Tekući račun radnika:"), trRadnika_);
    f.red(QStringLiteral("Partija:"), polje("txtPartija", 50));
    f.red(QStringLiteral("Ukupan dug:"), iznos("txtUkupanDug"));
    f.red(QStringLiteral("Preostali dug:"), iznos("txtPreostaliDug"));
    f.red(QStringLiteral("Ukupno meseci:"), meseci("txtUkupnoMeseci"));
    f.red(QStringLiteral("Preostalo meseci:"), meseci("txtPreostaloMeseci"));
    f.red(QStringLiteral("Iznos prve rate:"), iznos("txtPrvaRata"));
    f.red(QStringLiteral("Iznos ostalih rata:"), iznos("txtOstaleRate"));
    f.red(QStringLiteral("Vrsta kredita:"), vrsta);
    f.red(QStringLiteral("Grupni kredit:"), grupni);
    f.red(QString::fromUtf8("Način isplate rate:"), nacin_);
    f.red(QString::fromUtf8("Važi od:"), poljeDatuma("dtpVaziOd"));
    f.red(QStringLiteral("Aktivan:"), aktivan);
    f.zavrsi();
    postaviTelo(frmOsn);
}

// Mode and id are set before the form is shown, because Procitaj branches on them. A cancelled add
// returns the id passed in, which is 0 from the register, and a change returns the same id whether
// saved or cancelled.
int F_Krediti_Radnika_Det::Prikazi(int editMod, int krId, QWidget* parent) {
    F_Krediti_Radnika_Det d(parent);
    d.EditMod = editMod;
    d.Kr_Id = krId;
    Modalno::PrikaziModalno(&d);
    return d.Kr_Id;
}

// A cleared creditor takes its account with it; a newly chosen one empties it.
void F_Krediti_Radnika_Det::cmdBanka_Click() {
    // Comparing ids before and after covers clearing and choosing alike. Going from 5 to 0 empties
    // the account, while a chooser left without a choice keeps 0 on both sides and touches
    // nothing.
    const int pre = banka_->id();
    banka_->izaberiIliObrisi();
    if (banka_->id() != pre) tr_->obrisi();
}

// The person's account goes with the person, as the creditor's does.
void F_Krediti_Radnika_Det::cmdRadnik_Click() {
    // The shared helper clears a set person or chooses one for an empty field, so the id
    // comparison works as it does for the creditor.
    const int pre = radnik_->id();
    izaberiRadnikaKredita(radnik_);
    if (radnik_->id() != pre) trRadnika_->obrisi();
}

void F_Krediti_Radnika_Det::cmdTR_Click() {
    // Without a creditor there is no owner to filter by, so the chooser is not opened. Leaving the
    // chooser without an account keeps the one already set.
    if (banka_->id() <= 0) return;
    const F_Tekuci_Racun_Izbor::Rezultat r = F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = banka_->id()});
    if (r.Tr_Id > 0) tr_->postavi(r.Tr_Id, racun(r.Banka, r.Tr_Broj, QStringLiteral(":")));
}

void F_Krediti_Radnika_Det::cmdTRRadnika_Click() {
    if (radnik_->id() <= 0) return;
    // The person is the owner here, so Pl_Id is passed as 0 and Fl_Id carries the filter.
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = 0, .Fl_Id = radnik_->id()});
    if (r.Tr_Id > 0) trRadnika_->postavi(r.Tr_Id, racun(r.Banka, r.Tr_Broj, QStringLiteral(":")));
}

// Add: the next ordinal of the year, today, no amounts, active.
void F_Krediti_Radnika_Det::Procitaj() {
    if (EditMod == 2) {
        KreditRadnika z;
        // One midnight value of today serves both as the loan's date and as the start of its
        // validity.
        z.dtDatum = z.dtVaziOd = QDateTime(Sat::danas(), QTime(0, 0));
        forma::prikazi(*this, kPoljaKredita, kKreditRadnika, z);
        // Set after forma::prikazi, which has just written the blank record's own ordinal into
        // this field and would otherwise overwrite the proposed number.
        findChild<QLineEdit*>(QStringLiteral("txtRedBr"))
            ->setText(QString::number(
                DajSledeciBroj(QStringLiteral("Krediti_Radnika"), QStringLiteral("Kr_Red_Br"))));
        // The blank record's numbers were displayed by prikazi too; clearing them makes the user
        // start from empty fields, which proveri accepts.
        for (const char* ime : kIznosiKredita) findChild<QLineEdit*>(QLatin1String(ime))->clear();
        for (const char* ime : kMeseciKredita) findChild<QLineEdit*>(QLatin1String(ime))->clear();
        return;
    }
    // Change and view both load the stored loan. If no row comes back, the method ends and the
    // fields stay as they were.
    krediti_.Vidi(Kr_Id);
    const RecordSet& rs = krediti_.rsJedan;
    if (!rs.IsOpen() || rs.Eof()) return;
    forma::prikazi(*this, kPoljaKredita, kKreditRadnika, KreditRadnika::izReda(rs), &rs);
    const auto id = [&rs](const char* polje) { return rs.value(QLatin1String(polje)); };
    // These follow prikazi because the table supplies no display text for accounts; here the id is
    // set together with the bank and number joined in the row.
    tr_->postavi(id("Tr_Id"), racun(id("Banka"), id("Tr_Broj"), QStringLiteral(": ")));
    trRadnika_->postavi(id("Tr_Id_Radnika"),
                        racun(id("Banka_Radnika"), id("Tr_Broj_Radnika"), QStringLiteral(": ")));
}

// The first failing check's message; empty when every check passes.
QString F_Krediti_Radnika_Det::proveri() const {
    // Looks the field up by name without testing the result, so every name passed in must belong
    // to a QLineEdit made in the constructor.
    const auto tekst = [this](const char* ime) {
        return findChild<QLineEdit*>(QLatin1String(ime))->text().trimmed();
    };
    // Empty passes, so amounts and month counts are optional; text that is present must parse. The
    // ordinal is different: it is tested for emptiness first and then for being whole.
    const auto broj = [&](const char* ime) { return tekst(ime).isEmpty() || JeBroj(tekst(ime)); };
    const auto ceo = [&](const char* ime) { return tekst(ime).isEmpty() || JeCeoBroj(tekst(ime)); };
    if (tekst("txtRedBr").isEmpty()) return QStringLiteral("Redni broj niste uneli !");
    if (!JeCeoBroj(tekst("txtRedBr"))) return QStringLiteral("Redni broj niste dobro uneli !");
    if (!broj("txtUkupanDug")) return QStringLiteral("Ukupan dug nije dobro une{en !");
    if (!broj("txtPreostaliDug")) return QStringLiteral("Preostali dug nije dobro une{en !");
    if (!broj("txtPrvaRata")) return QStringLiteral("Prva rata nije dobro une{ena !");
    if (!broj("txtOstaleRate")) return QStringLiteral("Ostale rate nije dobro une{ena !");
    if (!ceo("txtUkupnoMeseci")) return QStringLiteral("Ukupno meseci nije dobro une{eno !");
    if (!ceo("txtPreostaloMeseci")) return QStringLiteral("Preostalo meseci nije dobro une{eno !");
    if (radnik_->id() <= 0) return QStringLiteral("Radnika niste uneli !");
    // Creditor and account share one message, so a creditor chosen without an account is refused
    // as well. Loan type and group loan are not checked and may stay empty.
    if (banka_->id() <= 0 || tr_->id() <= 0)
        return QStringLiteral("Teku}i ra~un kreditora niste uneli !");
    if (nacin_->id() <= 0) return QStringLiteral("Na~in isplate niste uneli !");
    return {};
}

// View mode, EditMod 0, matches neither branch below, so nothing is stored and the dialog is not
// accepted.
void F_Krediti_Radnika_Det::Snimi() {
    const QString greska = proveri();
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovKrediti, greska);
    KreditRadnika z;
    forma::procitaj(*this, kPoljaKredita, kKreditRadnika, z);
    const QString naslov = QStringLiteral("Kredit");
    if (EditMod == 2) {
        const int id = krediti_.Dodaj(z);
        // An id of -1 is reported as a failed entry; any other id that is not positive leaves the
        // dialog open with no message from here. Kr_Id changes just for a positive id, which is
        // how the register recognises a completed add.
        if (id == -1) return modOpsti::PrikaziGresku(naslov, QStringLiteral("Greska pri unosu"));
        if (id <= 0) return;
        Kr_Id = id;
        accept();
    } else if (EditMod == 1) {
        // A change stores the start of validity as a plain date, with the time part removed.
        z.dtVaziOd = modDatumi::SamoDatum(z.dtVaziOd);
        if (!krediti_.Izmeni(Kr_Id, z))
            return modOpsti::PrikaziGresku(naslov, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel
