// The members of clsVirman that ask the user, kept apart from the class as print code:
// printing through F_Virman and rptVirman, and the e-banking payment-order file with its
// account and file choice.
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/NaloziHalkom.h"
#include "finance/virmani/clsVirman.h"
#include "finance/virmani/rptVirman.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovVirmanStampa = S("Virman");

}  // namespace

void clsVirman::StampaJednogVirmana() { stampaj(0, false); }

// The reference is only read: stampaj() takes the id by value, so the caller's variable does not
// change.
void clsVirman::StampaDvaVirmana(int& lngPlIdPrimaoca) { stampaj(lngPlIdPrimaoca, true); }

// Shows the form, turns its boxes into one row and prints the row once or twice. A cancelled form
// or an amount that is not a number ends it before anything is printed.
void clsVirman::stampaj(int plIdPrimaoca, bool dva) {
    RecordSet rs = Formiraj_Rs_Za_Virman();
    F_Virman& f = F_Virman::instanca();
    // A single order offers no partner's accounts, whatever an earlier caller left.
    f.lngPlIdPrimaoca = dva ? plIdPrimaoca : 0;
    Modalno::PrikaziModalno(&f);
    if (!f.blnOdabrano) return;
    // Tested as text before TekstUBroj() converts it for the numeric Iznos column.
    const QString iznos = f.txtIznos->text();
    if (!modStandardneFunkcije::JeBroj(iznos))
        return modOpsti::PrikaziGresku(kNaslovVirmanStampa, S("Iznos nije broj !"));
    // Applied to the names, purpose, receipt date and payment code; the accounts, reference
    // numbers, currency and value date go in as typed.
    const auto yu = [](const QLineEdit* t) { return modFont::WinUYu(t->text()); };
    // The 15 values follow the column order of Formiraj_Rs_Za_Virman(). The fourth,
    // txtDatumPrijema, goes into the column named Mesto.
    const QVector<QVariant> red{yu(f.txtDuznik),
                                yu(f.txtSvrhaPlacanja),
                                yu(f.txtPrimalac),
                                yu(f.txtDatumPrijema),
                                yu(f.txtSifraPlacanja),
                                f.txtValuta->text(),
                                modStandardneFunkcije::TekstUBroj(iznos),
                                f.txtRacunDuznika->text(),
                                f.txtBrojModelaDuznika->text(),
                                f.txtPozivNaBrojDuznika->text(),
                                f.txtRacunPrimaoca->text(),
                                f.txtBrojModelaPrimaoca->text(),
                                f.txtPozivNaBrojPrimaoca->text(),
                                f.txtDatumValute->text(),
                                f.chkHitno->isChecked()};
    rs.dodajRed(red);
    // The question is asked only on the two-order path. A yes adds the identical row again, so the
    // report gets two rows.
    if (dva &&
        modOpsti::PrikaziPoruku(3, 3, kNaslovVirmanStampa, S("Dva virmana ?")) == modOpsti::IzlazDa)
        rs.dodajRed(red);
    rs.zavrsiUcitavanje();
    Izv_Opsti::PrikaziIzvestaj(rptVirman::Slozi(rs), modStampa::TrenutniStampac());
}

// Runs in the order account, firm data, composing, path, writing. Giving up at the account or the
// path ends it without a message, while a refused batch or a failed write is shown to the user.
void clsVirman::NapuniFajlZaNalogZaPlacanjeZaHalkom(RecordSet& rsHalkom,
                                                    const QString& strFajlPar) {
    // Closes the caller's recordset on every way out, including the early returns and an
    // exception, so the caller cannot read the batch afterwards.
    struct Zatvori {
        RecordSet& rs;
        ~Zatvori() { rs.Close(); }
    } zatvori{rsHalkom};

    const F_Tekuci_Racun_Izbor::Rezultat racun =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme()});
    if (racun.Tr_Broj.isEmpty()) return;

    NaloziHalkom::Platilac p{.racun = racun.Tr_Broj};
    // When the firm's record is not found, name and place stay empty and their fields in the file
    // are blank; only the account is required.
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        pl.MoveFirst();
        p.naziv = modStandardneFunkcije::DajTekstPolja(pl.value(S("Pl_Naziv")));
        p.mesto = modStandardneFunkcije::DajTekstPolja(pl.value(S("MES_NAZIV")));
    }
    // Refused before a path is asked: a batch that cannot be written leaves no file.
    const NaloziHalkom::Sastav s = NaloziHalkom::Sastavi(rsHalkom, p, Sat::danas());
    if (!s.uspeh()) return modOpsti::PrikaziGresku(kNaslovVirmanStampa, s.greska);

    // A path passed in skips the dialog. An empty result here means that no file was chosen.
    const QString putanja =
        strFajlPar.isEmpty() ? izbori::IzaberiNoviFajl(S("Placanje_"), S("txt")) : strFajlPar;
    if (putanja.isEmpty()) return;
    QString greska;
    if (!NaloziHalkom::Upisi(putanja, s.bajtovi, &greska))
        modOpsti::PrikaziGresku(kNaslovVirmanStampa,
                                S("Fajl nije upisan: ") + QDir::toNativeSeparators(putanja),
                                greska);
}

}  // namespace zorel

#undef S
