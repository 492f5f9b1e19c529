/*
 * Fills and saves the header of an exchange-difference calculation. Procitaj shows either the
 * stored header or a proposal, Provera judges the text as typed, and Snimi writes it by EditMod: 2
 * adds, 1 changes, any other value writes nothing. cls_ reads the stored header, while brojevi_
 * does the writing and keeps the proposed, granted or refused number between calls. The dialog
 * closes only after a successful write, with Zokr_Id already set.
 */
#include "finance/kompenzacije/F_Obracun_Kursnih_Razlika_Det.h"

#include "finance/PrazanDatum.h"
#include "finance/kompenzacije/ObracunKursnihRazlika.h"

#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/DatumPolje.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/VezaPolje.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovObracunKursnihRazlikaDet = QStringLiteral("Obracun");
const QDate kBezDatumaObracunKursnihRazlikaDet(1899, 12, 30);

}  // namespace

F_Obracun_Kursnih_Razlika_Det::F_Obracun_Kursnih_Razlika_Det(QWidget* parent)
    : Detalj(s("F_Obracun_Kursnih_Razlika_Det"), s(" Obracun kursnih razlika"), parent) {
    auto* f = new QFormLayout(frmOsn);
    // The sizes 8 and 150 given below for the document number and the note equal the widths of
    // Zokr_Br_Dok and Zokr_Napomena in the register's record set, so change them together.
    txtRbr = polje("txtRbr", 9);
    unos::SamoBroj(txtRbr, true);
    txtBrDok = polje("txtBrDok", 8);
    dtpDatum = new DatumPolje(s("dtpDatum"), kBezDatumaObracunKursnihRazlikaDet);
    valuta_ = new VezaPolje("lblValuta", "cmdValuta", {s("F_Valute_Izbor"), "Val_Id", "Val_NAZIV"});
    txtKurs = polje("txtKurs", 20);
    txtNapomena = polje("txtNapomena", 150);
    f->addRow(s("Redni broj:"), txtRbr);
    f->addRow(s("Broj dokumenta:"), txtBrDok);
    f->addRow(s("Datum:"), dtpDatum);
    f->addRow(s("Valuta:"), valuta_);
    f->addRow(s("Kurs:"), txtKurs);
    f->addRow(s("Napomena:"), txtNapomena);
    connect(valuta_->dugme(), &QPushButton::clicked, this, [this] { valuta_->izaberi(); });
    postaviTelo(frmOsn);
}

QString F_Obracun_Kursnih_Razlika_Det::Provera(const QString& rbr, const QString& brDok,
                                               const QString& kurs, int valId) {
    if (rbr.trimmed().isEmpty()) return s("Redni broj niste uneli !");
    if (brDok.trimmed().isEmpty()) return s("Broj niste uneli !");
    if (kurs.trimmed().isEmpty()) return s("Kurs niste uneli !");
    // An empty optional means the text is no number, so it is tested before being dereferenced.
    // "abc" gets "Kurs niste dobro uneli !", while "0" passes that test and stops at the next one.
    const std::optional<double> k = unos::Broj(kurs);
    if (!k) return s("Kurs niste dobro uneli !");
    if (*k == 0) return s("Kurs je 0 !");
    if (valId <= 0) return s("Valutu niste uneli !");
    return {};
}

void F_Obracun_Kursnih_Razlika_Det::Procitaj() {
    if (EditMod != 2 && Zokr_Id > 0) {
        cls_.VidiZaglavljeKursneRazlike(Zokr_Id);
        const RecordSet& r = cls_.rsZokrJedan;
        if (r.IsOpen() && !r.Eof()) {
            forma::prikazi(*this, kObracunKursnihRazlika, zapis::izReda(r, kObracunKursnihRazlika),
                           true, true, {}, &r);
            return;
        }
    }
    // A proposal: the save gives the numbers.
    ObracunKursnihRazlika z;
    // The number is derived from the ordinal, so the ordinal comes first. The proposal also stays
    // in brojevi_, the object whose Dodaj later saves the header.
    z.redBr = clsObracunKursnihRazlika::PredlogRednogBroja();
    brojevi_.strPredlozeniBrDok = clsObracunKursnihRazlika::BrojOd(z.redBr);
    z.brDok = brojevi_.strPredlozeniBrDok;
    z.datum = QDateTime(Sat::danas(), QTime(0, 0));
    z.kurs = 1;
    forma::prikazi(*this, kObracunKursnihRazlika, z);
}

void F_Obracun_Kursnih_Razlika_Det::Snimi() {
    // Provera needs the raw text: once read into z, an empty rate could no longer be told from a
    // typed 0.
    const auto otkucano = [this](const char* kolona) {
        return forma::otkucano(*this, kObracunKursnihRazlika, kolona);
    };
    const QString greska = Provera(otkucano("Zokr_Red_Br"), otkucano("Zokr_Br_Dok"),
                                   otkucano("Zokr_Kurs"), valuta_->id());
    if (!greska.isEmpty()) return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaDet, greska);
    ObracunKursnihRazlika z;
    forma::procitaj(*this, kObracunKursnihRazlika, z);
    z.datum = datumIliNista(z.datum);
    const int redBr = z.redBr;
    const QString broj = z.brDok;
    int id = -1;
    if (EditMod == 2) {
        id = brojevi_.Dodaj(z.valId, redBr, broj, z.datum, z.kurs, z.napomena);
    } else if (EditMod == 1) {
        // A calculation posted to the ledger keeps its header.
        cls_.VidiZaglavljeKursneRazlike(Zokr_Id);
        // The header is read again at save time, because it can be posted while the dialog stands
        // open.
        const RecordSet& r = cls_.rsZokrJedan;
        if (r.IsOpen() && !r.Eof() && r.value(s("Zokr_Proknjizeno_Fin")).toInt() != 0)
            return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaDet,
                                           s("Dokument je proknji`en"));
        id = brojevi_.Izmeni(Zokr_Id, z.valId, redBr, broj, z.datum, z.kurs, z.napomena) ? Zokr_Id
                                                                                         : -1;
    } else {
        return;
    }
    // A taken number refused, nothing written.
    if (!brojevi_.strOdbijeno.isEmpty())
        return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaDet, brojevi_.strOdbijeno);
    // Tested after strOdbijeno, so a refused number gets its own message and this general one
    // covers the other failures.
    if (id == -1)
        return modOpsti::PrikaziGresku(kNaslovObracunKursnihRazlikaDet, s("Greska pri unosu"));
    if (id <= 0) return;
    // A proposal another workstation took meanwhile was replaced by the next free one.
    if (EditMod == 2 && (brojevi_.strBrDok != broj || brojevi_.lngRedBr != redBr)) {
        // The fields show the granted values before the message appears. If 7 was sent and 8 came
        // back, 8 is shown. One message is given, about the document number when that changed,
        // otherwise about the ordinal.
        forma::prikaziVrednost(*this, kObracunKursnihRazlika, "Zokr_Red_Br", brojevi_.lngRedBr);
        forma::prikaziVrednost(*this, kObracunKursnihRazlika, "Zokr_Br_Dok", brojevi_.strBrDok);
        modOpsti::PrikaziPoruku(
            2, 2, kNaslovObracunKursnihRazlikaDet,
            brojevi_.strBrDok != broj
                ? RedniBroj::PorukaZamenjenogBroja(broj, brojevi_.strBrDok)
                : RedniBroj::PorukaZamenjenogBroja(QString::number(redBr),
                                                   QString::number(brojevi_.lngRedBr)));
    }
    // Set before accept, since the caller reads it once the dialog closes; a cancelled new
    // calculation leaves the caller's 0.
    Zokr_Id = id;
    accept();
}

}  // namespace zorel
