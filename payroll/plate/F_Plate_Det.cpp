/*
 * Edits one salary through fields tied to record columns by kPlata, which serves for clearing,
 * showing and reading them. The employee and the account are handled apart: radnik_ and tr_ hold
 * an id beside the text shown. Procitaj fills the form, the two choosers change it, and Snimi
 * checks it with proveri and imaDruguPlatu before plata_ writes it. The dialog is accepted after a
 * successful write, and Plt_Id then names the salary.
 */
#include "payroll/plate/F_Plate_Det.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Zaokruzi.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/Plata.h"
#include "payroll/zaposleni/clsRadi.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace klasifikacija;
using modStandardneFunkcije::DajTekstPolja;
using modStandardneFunkcije::JeBroj;

const QString kNaslovPlateDet = QStringLiteral("Plata");

QString imeRadnika(const QVariant& prezime, const QVariant& ime) {
    return modFont::UnicodeUWin(DajTekstPolja(prezime) + QLatin1Char(' ') + DajTekstPolja(ime));
}

}  // namespace

F_Plate_Det::F_Plate_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_Plate_Det"), QStringLiteral(" Obracun plate"), parent) {
    radnik_ = new VezaPolje("lblRadnik", "cmdRadnik",
                            {QStringLiteral("F_Radnici_Izbor"), "Rad_Id", "FL_PREZIME"}, this,
                            &F_Plate_Det::cmdRadnik_Click);
    tr_ = new VezaPolje("lblTr", "cmdTr", {}, this, &F_Plate_Det::cmdTr_Click);
    auto* saMR = new QCheckBox(QStringLiteral("(Bruto je iskazan sa minulim radom)"));
    saMR->setObjectName(QStringLiteral("chkBrutoSaMR"));
    const auto broj = [](const char* ime) {
        QLineEdit* e = polje(ime, 20);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Redni broj:"), polje("txtRedBr", 10));
    f.red(QStringLiteral("Radnik:"), radnik_);
    f.red(QStringLiteral("Broj bodova:"), broj("txtStart"));
    f.red(QStringLiteral("Dodatak na zvanje:"), broj("txtZvanje"));
    f.red(QStringLiteral("Dodatak za uslove:"), broj("txtUslovi"));
    f.red(QString::fromUtf8("Tekući račun:"), tr_);
    f.red(QStringLiteral("Bruto osnovica:"), broj("txtBrutoOsnovica"));
    f.red(QString(), saMR);
    f.red(QString::fromUtf8("Prosečna vrednost časa:"), broj("txtProsecnaVrednostCasa"));
    f.zavrsi();
    postaviTelo(frmOsn);
}

void F_Plate_Det::ocisti() {
    forma::obrisi(*this, kPlata);
    // Has to follow obrisi: these two amounts start at 0 instead of being left as the clearing
    // leaves them.
    forma::prikaziVrednost(*this, kPlata, "Plt_Bruto_Osnovica", 0.0);
    forma::prikaziVrednost(*this, kPlata, "Plt_Prosecna_Vrednost_Casa", 0.0);
    findChild<QCheckBox*>(QStringLiteral("chkBrutoSaMR"))->setChecked(false);
}

void F_Plate_Det::Procitaj() {
    // A missing id gives an empty form in the other modes too, but the employee chooser opens by
    // itself for an add alone. The clearing comes first, because the choice then fills some of the
    // same fields.
    if (EditMod == 2 || Plt_Id == 0) {
        ocisti();
        if (EditMod == 2) cmdRadnik_Click();
        return;
    }
    plata_.Vidi(Plt_Id);
    const RecordSet& rs = plata_.rsJedno;
    // Without a record the form is cleared, so it cannot go on showing the values of another
    // salary.
    if (!modStandardneFunkcije::ImaTekuciSlog(rs)) return ocisti();
    const Plata z = zapis::izReda(rs, kPlata);
    // The two labels are left out of the general fill, since they need an id together with a
    // composed text; the next lines set them.
    forma::prikazi(*this, kPlata, z, true, true, {"lblRadnik", "lblTr"});
    radnik_->postavi(z.radId, imeRadnika(z.prezime, z.ime));
    tr_->postavi(z.trId, DajTekstPolja(z.trBroj));
    findChild<QCheckBox*>(QStringLiteral("chkBrutoSaMR"))->setChecked(z.brutoSaMR != 0);
}

// Only another employment changes the form.
void F_Plate_Det::cmdRadnik_Click() {
    const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(QStringLiteral("F_Radnici_Izbor"));
    if (!f || f->property("Fl_Id").toInt() <= 0) return;
    const int radId = f->property("Rad_Id").toInt();
    // Choosing the same employment again keeps the typed values and the account.
    if (radId == radnik_->id()) return;
    radnik_->postavi(radId, imeRadnika(f->property("FL_PREZIME"), f->property("FL_IME")));
    const auto p = [&f](const char* ime) { return f->property(ime); };
    forma::prikaziVrednost(*this, kPlata, "Rad_Red_Br", p("Rad_Red_Br"));
    forma::prikaziVrednost(*this, kPlata, "Plt_Start", p("Start"));
    forma::prikaziVrednost(*this, kPlata, "Plt_Zvanje", p("Zvanje"));
    forma::prikaziVrednost(*this, kPlata, "Plt_Uslovi", p("Uslovi"));
    // The account was picked for the previous employee, so it is dropped and has to be chosen
    // again.
    tr_->obrisi();
    // The proposed value depends on the run as well as on the employment, and is rounded to 4
    // decimals before it is shown.
    forma::prikaziVrednost(
        *this, kPlata, "Plt_Prosecna_Vrednost_Casa",
        ZaokruziNaParno(clsObracunPlata_DAL().DajProsecnuVrednostCasa(Op_Id, radId), 4));
}

void F_Plate_Det::cmdTr_Click() {
    // The accounts offered belong to a person, so an employee must be chosen first. radnik_ holds
    // the employment's id, which is why the employment is read to get its Fl_Id.
    if (radnik_->id() <= 0) return;
    clsRadi radi;
    radi.Vidi(radnik_->id());
    if (!modStandardneFunkcije::ImaTekuciSlog(radi.rsJedno)) return;
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = 0, .Fl_Id = ceoPolja(radi.rsJedno, "Fl_Id")});
    // Without a pick the account already on the form stays.
    if (r.Tr_Id > 0)
        tr_->postavi(r.Tr_Id, modFont::UnicodeUWin(DajTekstPolja(r.Banka)) + QLatin1Char(':') +
                                  DajTekstPolja(r.Tr_Broj));
}

bool F_Plate_Det::proveri() {
    const auto tekst = [this](const char* kolona) {
        return forma::otkucano(*this, kPlata, kolona);
    };
    // A blank passes, because Snimi writes it as 0; typed text has to be a number.
    const auto broj = [&](const char* kolona) {
        return tekst(kolona).isEmpty() || JeBroj(tekst(kolona));
    };
    const auto greska = [](const QString& naslov, const char* poruka) {
        modOpsti::PrikaziGresku(naslov, QLatin1String(poruka));
        return false;
    };
    if (radnik_->id() <= 0) return greska(QStringLiteral("Radnik"), "Radnika niste uneli !");
    // The account may be missing: "Da" takes the user back to the form to enter it, and another
    // answer lets the checks go on.
    if (tr_->id() <= 0 &&
        modOpsti::PrikaziPoruku(3, 3, kNaslovPlateDet,
                                QStringLiteral("Teku}i ra~un niste uneli! @elite li da ga "
                                               "unesete?")) == modOpsti::IzlazDa)
        return false;
    if (tekst("Rad_Red_Br").isEmpty()) return greska(kNaslovPlateDet, "Redni broj niste uneli !");
    // Unlike the allowances, the points may not be left blank; a salary with none needs a typed 0.
    if (tekst("Plt_Start").isEmpty()) return greska(kNaslovPlateDet, "Start niste uneli !");
    if (!JeBroj(tekst("Plt_Start"))) return greska(kNaslovPlateDet, "Start nije dobro une{en !");
    if (!broj("Plt_Zvanje"))
        return greska(kNaslovPlateDet, "Dodatak na zvanje nije dobro une{en !");
    if (!broj("Plt_Uslovi"))
        return greska(kNaslovPlateDet, "Dodatak za uslove nije dobro une{en !");
    if (!broj("Plt_Prosecna_Vrednost_Casa"))
        return greska(kNaslovPlateDet, "Prose~na vrednost ~asa nije dobro une{eta !");
    return true;
}

bool F_Plate_Det::imaDruguPlatu(int radId) {
    // Reads the run's salaries afresh at the time of saving, so that ones added while the form was
    // open are seen too.
    plata_.Izlistaj(Op_Id);
    RecordSet& rs = plata_.rsLista;
    if (!imaRedova(rs)) return false;
    // A row with this form's own Plt_Id does not count; otherwise a changed salary would collide
    // with itself.
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (ceoPolja(rs, "Rad_Id") == radId && ceoPolja(rs, "Plt_Id") != Plt_Id) return true;
    return false;
}

void F_Plate_Det::Snimi() {
    if (EditMod == 0 || !proveri()) return;
    const auto vrednost = [this](const char* kolona) {
        const QString t = forma::otkucano(*this, kPlata, kolona);
        return t.isEmpty() ? 0.0 : modStandardneFunkcije::TekstUBroj(t);
    };
    const int radId = radnik_->id();
    // A missing account is written as 0, also when the field's id is negative.
    const int trId = std::max(tr_->id(), 0);
    const double saMR = findChild<QCheckBox*>(QStringLiteral("chkBrutoSaMR"))->isChecked() ? 1 : 0;
    // Hands the same eight values in one order to both writes; the lambda passed in puts the run's
    // id before them for Dodaj and the salary's id for Izmeni.
    const auto upisi = [&](auto&& poziv) {
        return poziv(radId, trId, vrednost("Plt_Start"), vrednost("Plt_Zvanje"),
                     vrednost("Plt_Uslovi"), vrednost("Plt_Bruto_Osnovica"), saMR,
                     vrednost("Plt_Prosecna_Vrednost_Casa"));
    };
    const auto greskaUnosa = [] {
        modOpsti::PrikaziGresku(kNaslovPlateDet, QStringLiteral("Greska pri unosu"));
    };
    if (EditMod == 2) {
        if (imaDruguPlatu(radId)) {
            modOpsti::PrikaziGresku(kNaslovPlateDet, QStringLiteral("Ovaj radnik ve} ima platu"));
            return greskaUnosa();
        }
        const int id = upisi([this](auto... a) { return plata_.Dodaj(Op_Id, a...); });
        // Dodaj answers with the new id. -1 brings the error message, and 0 leaves the form open
        // without one.
        if (id == -1) return greskaUnosa();
        if (id == 0) return;
        Plt_Id = id;
        accept();
    } else {
        if (imaDruguPlatu(radId)) return greskaUnosa();
        // Izmeni reports success as -1, the value that means failure from Dodaj, so the two tests
        // must not be made alike.
        if (upisi([this](auto... a) { return plata_.Izmeni(Plt_Id, a...); }) != -1)
            return greskaUnosa();
        accept();
    }
}

}  // namespace zorel
