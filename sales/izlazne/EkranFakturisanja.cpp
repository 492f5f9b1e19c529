/*
 * Asks the user for the inputs of the invoicing runs and passes them to clsZir, which does the
 * invoicing. Each entry point fills an input structure through small modal prompts and returns
 * without starting the run when a required one is cancelled. The day, period, number and option
 * prompts exchange values through shared izbori objects, so each helper sets its proposal and
 * clears the old answer before showing. The two BREM runs share their opening prompts and are
 * repeated with added answers until they ask for nothing more.
 */
#include "sales/izlazne/EkranFakturisanja.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "sales/izlazne/FakturisanjeRacuna.h"
#include "sales/izlazne/clsZir.h"
#include "stock/modLager.h"

#include <QDateTime>
#include <QObject>
#include <cmath>
#include <memory>

namespace zorel::fakturisanje {

// Accepts string literals only. The short name is undefined again at the end so that it does not
// reach other code.
#define S QStringLiteral

// A default location above 0 is taken without asking. Otherwise the chooser is shown and its
// property read after it closes, while the form is still alive. A form that cannot be created
// gives 0, which callers treat as a cancel.
int izaberiLager() {
    const int podrazumevani = modLager::DajPodrazumevaniZlgId({}, false).toInt();
    if (podrazumevani > 0) return podrazumevani;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_Zlg_Izbor")));
    if (!f) return 0;
    Modalno::PrikaziModalno(f.get());
    return f->property("Zlg_Id").toInt();
}

// Leaves dan untouched when the user cancels or the date is invalid, so the caller's value
// survives a false result.
bool izaberiDan(const QString& naslov, const QDate& podrazumevani, QDate& dan) {
    izbori::Dana& d = izbori::dana();
    d.strTip = S("1000");
    d.strNaslov = naslov;
    d.dtOd = QDateTime(podrazumevani, QTime(0, 0));
    // The object is shared between calls; without this reset a confirmation from an earlier prompt
    // could pass for an answer to this one.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor || !d.dtOd.isValid()) return false;
    dan = d.dtOd.date();
    return true;
}

// Both days serve as the proposal on entry and the answer on return, and change only when the
// choice is confirmed and both are valid.
bool izaberiPeriod(const QString& naslov, QDate& od, QDate& doDana) {
    izbori::Dana& d = izbori::dana();
    d.strTip = S("1100");
    d.strNaslov = naslov;
    d.dtOd = QDateTime(od, QTime(0, 0));
    d.dtDo = QDateTime(doDana, QTime(0, 0));
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor || !d.dtOd.isValid() || !d.dtDo.isValid()) return false;
    od = d.dtOd.date();
    doDana = d.dtDo.date();
    return true;
}

// The callers here take a result of 0 as a cancel and stop.
int izaberiRacun(int plIdFirme) {
    return F_Tekuci_Racun_Izbor::Izaberi(
               {.Pl_Id = plIdFirme, .strNaslov = S("Izbor tekuceg racuna")})
        .Tr_Id;
}

// The number is copied back whatever the user did, so only the result tells whether it was
// confirmed. broj goes in as the value, predlog as the text proposed.
bool unesiBroj(const QString& naslov, const QString& labela, double& broj, const QString& predlog) {
    izbori::Broj& b = izbori::broj();
    b.Caption = kNaslovZirFakturisanje;
    b.strNaslov = naslov;
    b.strLabela = labela;
    b.strPredlog = predlog;
    b.dblBroj = broj;
    b.Izbor = false;
    izbori::Prikazi(b);
    broj = b.dblBroj;
    return b.Izbor;
}

// Returns the option's position counted from 1, or 0 when the dialog leaves it unset. There are
// five slots, so no more than five options can be named.
int izaberiOpciju(const QStringList& opcije) {
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = int(opcije.size());
    // Unused slots are blanked, as the shared object would otherwise still carry names from an
    // earlier, longer list.
    for (int i = 0; i < 5; ++i) o.naziv(i) = i < opcije.size() ? opcije[i] : QString();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija;
}

namespace {

// The dialogs of both tenant runs; false when one was cancelled.
bool dijaloziBrem(clsZir::UlazBrem& u) {
    const Firma f = firma();
    const QDate danas = Sat::danas();
    // Proposes the same day one month back. Qt moves to the month's last day when that day does
    // not exist, so a 31st after a 30-day month gives the 30th.
    if (!izaberiDan(S("Za mesec:"), danas.addMonths(-1), u.mesec)) return false;
    if (!izaberiDan(S("Datum fakturisanja:"), danas, u.datum)) return false;
    u.trId = izaberiRacun(f.plId);
    if (u.trId == 0) return false;
    double n = 0;
    if (!unesiBroj(S("Po~etni redni broj"), S("Red.br.:"), n)) return false;
    // The prompt works with a double; rounding instead of truncating keeps 11.9999 from becoming
    // ordinal 11.
    u.redBr = int(std::lround(n));
    return true;
}

// Runs a tenant run until it needs nothing more: a taken ordinal is told ("Redni broj ve}
// postoji !") and another asked, opening on the next free one; a contract without a unit is told
// and its location chosen. A cancelled ordinal stops the run.
void bremDoKraja(clsZir::UlazBrem& u, clsZir::PotrebaBrem (clsZir::*run)(const clsZir::UlazBrem&)) {
    clsZir z;
    for (;;) {
        // u is kept across passes, so each one starts with the answers collected so far.
        const clsZir::PotrebaBrem p = (z.*run)(u);
        if (p.redBr) {
            if (p.zauzet)
                modOpsti::PrikaziPoruku(2, 2, kNaslovZirFakturisanje,
                                        S("Redni broj ve} postoji !"));
            // The suggestion is passed both as value and as text. With predlog 15 the prompt opens
            // on 15, and confirming it repeats the run from ordinal 15.
            double n = p.predlog;
            if (!unesiBroj(S("Po~etni redni broj"), S("Red.br.:"), n, QString::number(n))) return;
            u.redBr = int(std::lround(n));
            // The ordinal is settled first; contracts without a unit are looked at only after a
            // pass that needs no ordinal.
            continue;
        }
        if (p.bezJedinice.empty()) return;
        for (const auto& ug : p.bezJedinice) {
            modOpsti::PrikaziPoruku(2, 2, kNaslovZirFakturisanje,
                                    S("Ugovor br. ") + ug.Ugo_Br_Dok + S(" nema pridru`enu OJ !?"));
            std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_Zlg_Izbor")));
            // Without a form the contract gets no entry in lageri, and the remaining ones are
            // still asked about.
            if (!f) continue;
            Modalno::PrikaziModalno(f.get());
            u.lageri.insert(ug.Ugo_Id, f->property("Zlg_Id").toInt());
        }
        // Set once every listed contract has been gone through, whether or not a location was
        // chosen for it, so the next pass knows the question was already put.
        u.lageriIzabrani = true;
    }
}

}  // namespace

// Location, month, invoice date and account are required, and cancelling one of them ends the call
// before anything is invoiced. The exchange rate, the option and the question about contract
// numbers do not stop it.
void MesecnoFakturisanje() {
    clsZir::UlazFakturisanja u;
    u.zlgId = izaberiLager();
    if (u.zlgId <= 0) return;
    const QDate danas = Sat::danas();
    if (!izaberiDan(S("Za mesec:"), danas.addMonths(-1), u.mesec)) return;
    if (!izaberiDan(S("Datum fakturisanja:"), danas, u.datum)) return;
    u.trId = izaberiRacun(firma().plId);
    if (u.trId == 0) return;
    unesiBroj(S("Kurs na dan fakturisanja"), S("Iznos kursa:"), u.kurs);
    const int opcija = izaberiOpciju({S("Mese~no - prva tura"), S("Mese~no - druga tura")});
    // The run's codes differ from the option positions: the first option becomes 2, the second 3,
    // and no choice 0.
    u.mod = opcija == 1 ? 2 : opcija == 2 ? 3 : 0;
    u.brojeviUgovora = modOpsti::PrikaziPoruku(3, 3, kNaslovZirFakturisanje,
                                               S("@lite li da se prika`u i brojevi ugovora?")) ==
                       modOpsti::IzlazDa;
    clsZir().MesecnoFakturisanje(u);
}

void MesecnoFakturisanje_BREM_Stanarine() {
    clsZir::UlazBrem u;
    if (!dijaloziBrem(u)) return;
    bremDoKraja(u, &clsZir::MesecnoFakturisanje_BREM_Stanarine);
}

void MesecnoFakturisanje_BREM_Po_Ugovorima() {
    clsZir::UlazBrem u;
    if (!dijaloziBrem(u)) return;
    // Here the position goes to the run as it is, 1 to 3 or 0 without a choice, unlike the
    // translated code in MesecnoFakturisanje.
    u.opcija = izaberiOpciju(
        {S("Mese~no - za celi mesec"), S("Mese~no - prva tura"), S("Mese~no - druga tura")});
    unesiBroj(S("Kurs na dan fakturisanja"), S("Iznos kursa:"), u.kurs);
    bremDoKraja(u, &clsZir::MesecnoFakturisanje_BREM_Po_Ugovorima);
}

void MesecnoFakturisanjeZaPekare() {
    clsZir::UlazPekare u;
    u.zlgId = izaberiLager();
    if (u.zlgId <= 0) return;
    const QDate danas = Sat::danas();
    // The prompt opens on the last seven days up to today: on the 15th it proposes the 8th to the
    // 15th. Both days must be set beforehand, since izaberiPeriod takes its proposal from them.
    u.od = danas.addDays(-7);
    u.doDana = danas;
    if (!izaberiPeriod(S("Za period:"), u.od, u.doDana)) return;
    if (!izaberiDan(S("Datum fakturisanja:"), danas, u.datum)) return;
    u.trId = izaberiRacun(firma().plId);
    if (u.trId == 0) return;
    clsZir().MesecnoFakturisanjeZaPekare(u);
}

#undef S

}  // namespace zorel::fakturisanje
