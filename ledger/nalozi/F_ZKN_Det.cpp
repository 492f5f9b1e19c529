/*
 * Shows one voucher header for adding, editing or viewing, and writes it through clsZKN_BUS.
 * Procitaj fills the fields according to EditMod, the two "..." buttons change the chosen types,
 * and Snimi validates and stores. What is saved of a type is its id in Dok_Id or Tkn_Id; the
 * read-only field beside it only shows the name, so the two must change together. Text goes
 * through modFont::UnicodeUWin on its way to the screen and through WinUUnicode on its way back.
 */
#include "ledger/nalozi/F_ZKN_Det.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ledger/nalozi/F_Tipovi_Knjiznih_Naloga_Izbor.h"
#include "ledger/nalozi/Numeracija.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "ui/DatumPolje.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zorel {
namespace {
const QString kNaslovZKNDet = QStringLiteral("Knji`ni nalog");
// Stands for "no date" in both date fields; izPolja and uPolje map any earlier date to it as well.
const QDate kBezDatumaZKNDet(1899, 12, 30);

// The time is always midnight: a field showing 5 March 2024 is stored as 5 March 2024 00:00.
QDateTime izPolja(const DatumPolje* p) {
    return QDateTime(p->date() <= kBezDatumaZKNDet ? kBezDatumaZKNDet : p->date(), QTime(0, 0));
}
// A null or unreadable value gives an invalid QDateTime and leaves the field at the no-date value.
void uPolje(DatumPolje* p, const QVariant& v) {
    const QDateTime d = v.toDateTime();
    p->setDate(d.isValid() && d.date() > kBezDatumaZKNDet ? d.date() : kBezDatumaZKNDet);
}
// Serbian format with 2 decimals: 1234.5 is shown as "1.234,50" and a null as "0,00".
QString iznosZKNDet(const QVariant& v) {
    return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
        .toString(v.isNull() ? 0.0 : v.toDouble(), 'f', 2);
}
}  // namespace

F_ZKN_Det::F_ZKN_Det(QWidget* parent)
    : Detalj(QStringLiteral("F_ZKN_Det"), QStringLiteral(" Knjizni nalog"), parent) {
    auto* g = new QGridLayout(frmOsn);
    txtRbr = polje("txtRbr", 10);
    txtBrDok = polje("txtBrDok", 20);
    lblDok = polje("lblDok", 0);
    lblDok->setReadOnly(true);
    lblTkn = polje("lblTkn", 0);
    lblTkn->setReadOnly(true);
    auto* cmdDok = new QPushButton(QStringLiteral("..."));
    cmdDok->setObjectName(QStringLiteral("cmdDok"));
    // An auto-default button could be pressed by Enter in a dialog; turning this off keeps Enter
    // in a field from opening the chooser.
    cmdDok->setAutoDefault(false);
    auto* cmdTkn = new QPushButton(QStringLiteral("..."));
    cmdTkn->setObjectName(QStringLiteral("cmdTkn"));
    cmdTkn->setAutoDefault(false);
    dtpDatum = new DatumPolje(QStringLiteral("dtpDatum"), kBezDatumaZKNDet);
    dtpDatumKnjizenja = new DatumPolje(QStringLiteral("dtpDatumKnjizenja"), kBezDatumaZKNDet);
    txtNapomena = new QPlainTextEdit;
    txtNapomena->setObjectName(QStringLiteral("txtNapomena"));
    // Tab leaves the note for the next field instead of entering a tab character.
    txtNapomena->setTabChangesFocus(true);
    txtNapomena->setMaximumHeight(60);
    chkProknjizeno = new QCheckBox;
    chkProknjizeno->setObjectName(QStringLiteral("chkProknjizeno"));
    lblDuguje = new QLabel;
    lblDuguje->setObjectName(QStringLiteral("lblDuguje"));
    lblPotrazuje = new QLabel;
    lblPotrazuje->setObjectName(QStringLiteral("lblPotrazuje"));
    int r = 0;
    // Each call takes the next grid row through the shared counter r, so the order of the calls
    // below is the order on the screen.
    const auto red = [&](const char* natpis, QWidget* w, QWidget* dugme = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(natpis)), r, 0);
        g->addWidget(w, r, 1);
        if (dugme) g->addWidget(dugme, r, 2);
        ++r;
    };
    red("Redni broj:", txtRbr);
    red("Broj dokumenta:", txtBrDok);
    red("Dokument:", lblDok, cmdDok);
    red("Tip knj. naloga:", lblTkn, cmdTkn);
    red("Datum dokumenta:", dtpDatum);
    red("Datum knjiženja:", dtpDatumKnjizenja);
    red("Napomena:", txtNapomena);
    red("Proknjiženo:", chkProknjizeno);
    red("Duguje:", lblDuguje);
    red("Potražuje:", lblPotrazuje);
    connect(cmdDok, &QPushButton::clicked, this, &F_ZKN_Det::cmdDok_Click);
    connect(cmdTkn, &QPushButton::clicked, this, &F_ZKN_Det::cmdTkn_Click);
    postaviTelo(frmOsn);
}

// A negative id becomes 0 and clears the name. The name is converted here, so callers pass it as
// stored.
void F_ZKN_Det::postaviDokument(int dokId, const QString& naziv) {
    Dok_Id = std::max(0, dokId);
    lblDok->setText(Dok_Id > 0 ? modFont::UnicodeUWin(naziv) : QString());
}

void F_ZKN_Det::Procitaj() {
    // Cleared before anything is read: if the voucher cannot be read, Dok_Id stays 0 and Snimi
    // cannot pass its document check.
    Dok_Id = Tkn_Id = 0;
    lblDok->clear();
    lblTkn->clear();
    if (EditMod == 2) {
        // Only a proposal, which the user may overwrite; Snimi takes whatever the field holds by
        // then.
        txtRbr->setText(QString::number(
            NumeracijaNaloga::SledeciRedniBroj(NumeracijaNaloga::Opseg::TekucaGodina)));
        txtBrDok->clear();
        txtNapomena->clear();
        dtpDatum->setDate(Sat::danas());
        dtpDatumKnjizenja->setDate(Sat::danas());
        chkProknjizeno->setChecked(false);
        lblDuguje->clear();
        lblPotrazuje->clear();
        return;
    }
    if (!cls_.Vidi(Zkn_Id) || cls_.rsJedan.Eof()) return;
    const RecordSet& z = cls_.rsJedan;
    const auto t = [&](const char* k) {
        return modStandardneFunkcije::DajTekstPolja(z.value(QLatin1String(k)));
    };
    txtRbr->setText(t("Zkn_Red_Br"));
    txtBrDok->setText(modFont::UnicodeUWin(t("Zkn_Br_Dok")));
    postaviDokument(z.value(QStringLiteral("Dok_Id")).toInt(), t("Dok_Naziv"));
    Tkn_Id = std::max(0, z.value(QStringLiteral("Tkn_Id")).toInt());
    lblTkn->setText(Tkn_Id > 0 ? modFont::UnicodeUWin(t("Tkn_NAZIV")) : QString());
    uPolje(dtpDatum, z.value(QStringLiteral("Zkn_Dat_Dok")));
    uPolje(dtpDatumKnjizenja, z.value(QStringLiteral("Zkn_Dat_Knj")));
    txtNapomena->setPlainText(modFont::UnicodeUWin(t("Zkn_Opis")));
    chkProknjizeno->setChecked(z.value(QStringLiteral("Zkn_Proknjizeno")).toBool());
    lblDuguje->setText(iznosZKNDet(z.value(QStringLiteral("Zkn_Duguje"))));
    lblPotrazuje->setText(iznosZKNDet(z.value(QStringLiteral("Zkn_Potrazuje"))));
}

void F_ZKN_Det::cmdDok_Click() {
    std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(QStringLiteral("F_Dokument_Izbor"));
    if (!izbor) return modMetod::MeniNijeDefinisan();
    Modalno::PrikaziModalno(izbor.get());
    const int dok = izbor->property("Dok_Id").toInt();
    // Closing the chooser without a choice leaves the previous document type in place.
    if (dok > 0) postaviDokument(dok, izbor->property("Dok_Naziv").toString());
}

// Works as a switch: with a type chosen, a click clears it, and the next click opens the chooser.
// The voucher type is optional, and Snimi accepts 0 for it.
void F_ZKN_Det::cmdTkn_Click() {
    if (Tkn_Id > 0) {
        Tkn_Id = 0;
        lblTkn->clear();
        return;
    }
    const IzabraniTip t = IzaberiTipNaloga(this);
    if (t.id <= 0) return;
    Tkn_Id = t.id;
    lblTkn->setText(modFont::UnicodeUWin(t.naziv));
}

void F_ZKN_Det::Snimi() {
    const QString rbr = txtRbr->text().trimmed();
    if (rbr.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovZKNDet,
                                       QStringLiteral("Redni broj je obavezan za unos!"));
    bool ceo = false;
    // Text such as "12a", or a number outside the int range, leaves `ceo` false.
    const int redBr = rbr.toInt(&ceo);
    if (!ceo)
        return modOpsti::PrikaziGresku(kNaslovZKNDet,
                                       QStringLiteral("Redni broj je neispravno une{en!"));
    if (txtBrDok->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovZKNDet,
                                       QStringLiteral("Broj dokumenta je obavezan za unos!"));
    if (Dok_Id <= 0)
        return modOpsti::PrikaziGresku(kNaslovZKNDet, QStringLiteral("Dokument niste uneli !"));
    const QString brDok = modFont::WinUUnicode(txtBrDok->text());
    const QString opis = modFont::WinUUnicode(txtNapomena->toPlainText());
    // Only modes 2 (add) and 1 (edit) write. In any other mode, such as the 0 used for viewing, a
    // voucher that passes the checks is still not saved.
    if (EditMod == 2) {
        const int novi = cls_.Dodaj(Dok_Id, redBr, brDok, izPolja(dtpDatum),
                                    izPolja(dtpDatumKnjizenja), opis, 0, Tkn_Id);
        // Of the results that are not an id, only -1 brings a message; the others leave the dialog
        // open without one. The new id goes into Zkn_Id before accept, because the caller reads it
        // there.
        if (novi == -1)
            return modOpsti::PrikaziGresku(kNaslovZKNDet, QStringLiteral("Greska pri unosu"));
        if (novi <= 0) return;
        Zkn_Id = novi;
        accept();
    } else if (EditMod == 1) {
        // The posted tick is taken over only on an edit; the add above does not read it.
        if (!cls_.Izmeni(Zkn_Id, Dok_Id, redBr, brDok, izPolja(dtpDatum),
                         izPolja(dtpDatumKnjizenja), opis, chkProknjizeno->isChecked(), Tkn_Id))
            return modOpsti::PrikaziGresku(kNaslovZKNDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel
