/*
 * Builds the header form of a depreciation calculation and carries its values between controls and
 * database. Procitaj fills it with a proposal or the stored header; Snimi checks the entries,
 * turns them into a ZaglavljeObracunaOS and passes that to clsZOOS_BUS. poreski_ picks the field
 * list, the salary field and the way a new header is written. The form closes on a successful
 * write; a refused check or failed write leaves it open with what was typed.
 */
#include "assets/obracun/F_ZOOS_Det.h"

#include "assets/obracun/ObracunOS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/RedoviForme.h"
#include "ui/forma/VezaPolje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Message texts use YU letters, where ~ stands for č, while the form's labels are UTF-8.
const QString kNaslovProvere = QStringLiteral("Obra~un OS");
const QString kNaslovUnosa = QStringLiteral("Obra~un");

// The layout makes the row the parent of its controls; the row itself has no parent until the form
// takes it.
QWidget* uReduZoos(std::initializer_list<QWidget*> kontrole) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* k : kontrole) l->addWidget(k);
    l->addStretch();
    return w;
}

}  // namespace

F_ZOOS_Det::F_ZOOS_Det(QWidget* parent) : F_ZOOS_Det(parent, false) {}

// The form's name comes from the parameter because the base is constructed before poreski_ is set.
F_ZOOS_Det::F_ZOOS_Det(QWidget* parent, bool poreski)
    : Detalj(poreski ? QStringLiteral("F_ZOOS_Poreski_Det") : QStringLiteral("F_ZOOS_Det"),
             QStringLiteral(" Obracun amortizacije"), parent),
      poreski_(poreski) {
    txtRbr = polje("txtRbr", 10);
    vrsta_ = forma::veza(kObracunOS, "Vro_Id", "cmdVro");
    vrsta_->naKlik(VezaPolje::Radnja::Izaberi);
    txtBrDok = polje("txtBrDok", 15);
    dtpDatum = poljeDatuma("dtpDatum");
    cmbMesec = new QComboBox;
    cmbMesec->setObjectName(QStringLiteral("cmbMesec"));
    // Added in calendar order, so the index is the month less one; reading and saving both count
    // on it.
    for (int m = 1; m <= 12; ++m) cmbMesec->addItem(modDatumi::NazivMeseca(m));
    txtGodina = polje("txtGodina", 4);
    chkProknjizeno = new QCheckBox;
    chkProknjizeno->setObjectName(QStringLiteral("chkProknjizeno"));
    chkProknjizeno->setEnabled(false);
    txtNapomena = polje("txtNapomena", 150);
    // Stays null in the accounting form; later code tests the pointer before using it.
    if (poreski_) txtProsecnaPlata = polje("txtProsecnaPlata", 20);

    RedoviForme f(frmOsn);
    f.red(QStringLiteral("Redni broj:"), txtRbr);
    f.red(QString::fromUtf8("Vrsta obračuna:"), vrsta_);
    f.red(QStringLiteral("Broj dokumenta:"), txtBrDok);
    f.red(QStringLiteral("Datum:"), dtpDatum);
    f.red(QStringLiteral("Mesec:"),
          uReduZoos({cmbMesec, txtGodina, new QLabel(QStringLiteral("g."))}));
    f.red(QString::fromUtf8("Proknjiženo:"), chkProknjizeno);
    if (txtProsecnaPlata) f.red(QString::fromUtf8("Prosečna plata:"), txtProsecnaPlata);
    f.red(QStringLiteral("Napomena:"), txtNapomena);
    f.zavrsi();
    auto* telo = new QWidget;
    (new QVBoxLayout(telo))->addWidget(frmOsn);
    postaviTelo(telo);
}

void F_ZOOS_Det::Procitaj() {
    const bool menja = EditMod == 1;
    cmbMesec->setEnabled(!menja);
    txtGodina->setEnabled(!menja);
    if (EditMod == 2 || Zoos_Id == 0) return predlozi();
    PrikaziObracun();
}

std::span<const dokument::Polje<ObracunOS>> F_ZOOS_Det::polja() const {
    return poreski_ ? kPoreskiObracunOS : kObracunOS;
}

// This month and year, no kind, the next ordinal of its book over all years, today.
void F_ZOOS_Det::predlozi() {
    // Clearing comes first, or it would wipe the proposed values set below.
    forma::obrisi(*this, polja());
    const QDate danas = Sat::danas();
    cmbMesec->setCurrentIndex(danas.month() - 1);
    txtGodina->setText(QString::number(danas.year()));
    // The tax flag is compared with 0: equal for the accounting book, different for the tax book,
    // so each book counts its own ordinals.
    txtRbr->setText(QString::number(DajSledeciBroj(
        QStringLiteral("Zaglavlja_Obracuna_OS"), QStringLiteral("Zoos_Rbr"),
        {{.kolona = QStringLiteral("Zoos_Poreski"), .vrednost = 0, .razlicito = poreski_}}, true)));
    if (txtProsecnaPlata) txtProsecnaPlata->setText(QStringLiteral("0"));
    dtpDatum->setDate(danas);
    chkProknjizeno->setChecked(false);
}

void F_ZOOS_Det::PrikaziObracun() {
    clsZOOS_BUS z;
    z.Vidi(Zoos_Id);
    const RecordSet& rs = z.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    const ObracunOS o = zapis::izReda(rs, polja());
    forma::prikazi(*this, polja(), o, &rs);
    // The stored month is one date shown in two controls. Without a valid date the month falls to
    // January and the year stays empty, which proveri refuses.
    const QDate m = o.mesec.date();
    cmbMesec->setCurrentIndex(m.isValid() ? m.month() - 1 : 0);
    txtGodina->setText(m.isValid() ? QString::number(m.year()) : QString());
    // 30 December 1899 is the zero of OLE dates and stands for "no date".
    if (!o.datum.isValid() || o.datum.date() <= QDate(1899, 12, 30)) dtpDatum->clear();
}

// The conditions are worked out together and the first failing one gives the message, so their
// order matters: an empty year gets its own text before the number test. "2024" passes, "0" and
// "20x" do not.
QString F_ZOOS_Det::proveri() const {
    const QString god = txtGodina->text().trimmed();
    const struct {
        bool pada;
        const char* poruka;
    } provere[] = {
        {txtRbr->text().trimmed().isEmpty(), "Redni broj niste uneli !"},
        {txtBrDok->text().trimmed().isEmpty(), "Broj dokumenta niste uneli !"},
        {!forma::izabrano(*this, kObracunOS, "Vro_Id"), "Vrstu niste uneli !"},
        {god.isEmpty(), "Godinu niste uneli !"},
        {!JeCeoBroj(god) || TekstUCeoBroj(god) <= 0, "Godinu niste ispravno uneli !"},
    };
    for (const auto& p : provere)
        if (p.pada) return QLatin1String(p.poruka);
    return {};
}

void F_ZOOS_Det::Snimi() {
    const QString greska = proveri();
    if (!greska.isEmpty()) {
        modOpsti::PrikaziPoruku(4, 4, kNaslovProvere, greska);
        return;
    }
    ObracunOS o;
    forma::procitaj(*this, polja(), o);
    const int godina = TekstUCeoBroj(txtGodina->text().trimmed());
    // Index 1 with 2024 gives 1 February; a month on and a day back is 29 February, so month
    // lengths and leap years need no table.
    const QDate prvi(godina, cmbMesec->currentIndex() + 1, 1);
    // An ordinal that is not a whole number is stored as 0, as proveri tests it for emptiness
    // alone.
    ZaglavljeObracunaOS z{
        .lngVroId = o.vroId,
        .lngRbr = JeCeoBroj(txtRbr->text().trimmed()) ? TekstUCeoBroj(txtRbr->text().trimmed()) : 0,
        .strBrDok = o.brDok,
        .dtMesec = prvi.addMonths(1).addDays(-1).startOfDay(),
        .dtDatum = o.datum,
        .dblProsecnaPlata = poreski_ ? o.prosecnaPlata : 0,
        .strNapomena = o.napomena};
    clsZOOS_BUS bus;
    if (EditMod == 2) {
        int id = 0;
        if (poreski_) {
            // Without formiranje nothing is asked and false is passed.
            id = bus.DodajPoreskiObracun(z, formiranje && formiranje());
        } else if (izborSredstva) {
            // The chooser opens for kind 1 alone; other kinds pass 0.
            const int osId = z.lngVroId == 1 ? izborSredstva() : 0;
            id = bus.DodajObracun(z, osId);
        } else {
            id = bus.Dodaj(z, true, false);
        }
        // An id below 1 means failure. Zoos_Id is set after this test, so the caller of a failed
        // or abandoned add still finds the value it put in.
        if (id < 1)
            return modOpsti::PrikaziGresku(kNaslovUnosa, QStringLiteral("Greska pri unosu"));
        Zoos_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!bus.Izmeni(Zoos_Id, z))
            return modOpsti::PrikaziGresku(kNaslovUnosa, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel
