// The register's two M-4 prints: the single form of the current row and the M-4K list.
#include "core/Izbori.h"
#include "core/firme/clsKomitent.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "payroll/plate/F_M4_List.h"
#include "payroll/plate/M4Lista.h"
#include "payroll/stampa/ObrazacStampe.h"
#include "payroll/stampa/rptM4.h"
#include "ui/forma/modRs.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/PrevodIzvestaja.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

const QString kIzvorStampeM4 = QStringLiteral("F_M4_List");

// Founders: the firm's health-insurance number; employees: its registration number.
QString registarskiBrojM4(bool osnivaci) {
    // Reads the firm's shared record as it stands; when it is not loaded the number is an empty
    // text and the form still prints.
    const RecordSet& k = clsKomitent::deljeni().rsJedno;
    if (!k.IsOpen() || k.RecordCount() == 0) return QString();
    return k.value(osnivaci ? s("Pl_Reg_Br_Zdr_Os") : s("Pl_Registarski_Broj"))
        .toString()
        .trimmed();
}

// The question about Cyrillic is put only in a multilingual session; otherwise the answer is no
// without asking.
bool cirilicaM4() { return sesija().blnVisejezicnost && stampaPlata::IzaberiCirilicu(); }

// One warning for the values that do not fit their boxes (those boxes print empty).
void upozori(const QStringList& neStaje) {
    if (!neStaje.isEmpty())
        modOpsti::PrikaziPoruku(2, 2, s("M4"), neStaje.join(okvirStampe::kCrLf));
}

}  // namespace

void F_M4_List::StampajM4() {
    // The form prints the current row, so an empty register has nothing to print.
    if (!ucitan() || brojRedova() == 0) return;
    okvirStampe::Stampaj(kIzvorStampeM4, s("StampajM4"), [&] {
        const bool cirilica = cirilicaM4();
        RecordSet red = payroll::NoviRsM4();
        QVector<QVariant> v;
        // Each column is asked from the form by its name, so the values follow the order of the
        // definitions, as dodajRed needs them.
        for (const PoljeDefinicija& p : red.definicije()) v.push_back(vrednost(p.ime));
        red.dodajRed(v);
        red.zavrsiUcitavanje();
        QStringList neStaje;
        report::Izvestaj r =
            rptM4::PripremiM4(red, lngGodina, blnOsnivaci, registarskiBrojM4(blnOsnivaci),
                              modStampa::PravnoLiceFirme(), &neStaje);
        upozori(neStaje);
        // Translated after the header texts are set, so that they are included, and before slozi
        // composes the pages.
        if (cirilica)
            modMultiKulti::PrevediIzvestaj(r, modMultiKulti::DajIdJezika(s("Srpski_Cirilica")),
                                           false, s("Times Roman Cirilica"));
        okvirStampe::Predaj(r.slozi(red), true);
    });
    // Runs after every attempt, also one that was given up, and brings the register's window to
    // the front again.
    activateWindow();
}

void F_M4_List::StampajM4K() {
    if (!ucitan()) return;
    okvirStampe::Stampaj(kIzvorStampeM4, s("StampajM4K"), [&] {
        // Takes the rows as the grid shows them, not the single current row that the other print
        // uses.
        RecordSet redovi = modRs::PrikazaniRedovi(grid());
        QStringList neStaje;
        report::Izvestaj r =
            rptM4::PripremiM4K(lngGodina, blnOsnivaci, registarskiBrojM4(blnOsnivaci),
                               modStampa::PravnoLiceFirme(), &neStaje);
        RecordSet m4k = rptM4::RedoviM4K(redovi);
        // Joins the header's misfits and those of the rows into one list, so the user gets a
        // single message before the preview.
        upozori(neStaje + rptM4::ProveriM4K(m4k));
        okvirStampe::Predaj(r.slozi(m4k), true);
    });
    activateWindow();
    Prvi();
}

}  // namespace zorel
