// The invoices made from a delivery note through the invoice's header dialog.
#include "sales/otpremnice/RacunIzOtpremnice.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/izlazne/UsloviKupca.h"
#include "sales/otpremnice/clsOtpremnica.h"

#include <QMetaObject>
#include <QVariantMap>
#include <memory>

namespace zorel::racunIzOtpremnice {

using namespace modStandardneFunkcije;

namespace {

QString tRacunaOtp(const char* t) { return QString::fromUtf8(t); }

int ceoRacunaOtp(const RecordSet& rs, const char* kolona) {
    return int(DajBrojPolja(rs.value(QLatin1String(kolona))));
}

// A firm whose record can't be read counts as not liable for VAT.
bool firmaObveznikPdv() {
    clsKomitent firma;
    if (!firma.Vidi(sesija().lngKomId) || !ImaTekuciSlog(firma.rsJedno)) return false;
    return DajLogickoPolja(firma.rsJedno.value(tRacunaOtp("Pl_PDV")));
}

// The outgoing invoice's header dialog preset from the note (its dates from `dan`) and shown;
// the saved invoice, 0 when cancelled or when the dialog is missing.
int otvoriRacun(const RecordSet& z, const QDate& dan, const QString& osnov, int imaPorez) {
    // The dialog is owned here and destroyed on return, so its Zir_Id has to be read before the
    // function ends.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(tRacunaOtp("F_Ir_Det")));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return 0;
    }
    // Set to 0 before showing, so a dialog closed without saving reads back as 0, which the
    // callers take as cancelled.
    f->setProperty("Zir_Id", 0);
    const QString magacin = DajTekstPolja(z.value(tRacunaOtp("Mag_NAZIV")));
    // The buyer's unit and terms as a new invoice for the buyer takes them.
    const usloviKupca::Uslovi u =
        usloviKupca::Za(ceoRacunaOtp(z, "Pl_Id"), ceoRacunaOtp(z, "Pj_Id_Kupca"), dan,
                        DajDatumPolja(z.value(tRacunaOtp("Zo_Valuta"))));
    QVariantMap m{
        {tRacunaOtp("lngZlgId"), ceoRacunaOtp(z, "Zlg_Id")},
        {tRacunaOtp("strLager"), DajTekstPolja(z.value(tRacunaOtp("Zlg_Naziv")))},
        {tRacunaOtp("lngMagId"), magacin.isEmpty() ? 0 : ceoRacunaOtp(z, "Mag_Id")},
        {tRacunaOtp("strMagacin"), magacin},
        {tRacunaOtp("lngPlId"), ceoRacunaOtp(z, "Pl_Id")},
        {tRacunaOtp("strPL"), DajTekstPolja(z.value(tRacunaOtp("Pl_Naziv")))},
        {tRacunaOtp("lngPjIdKupca"), u.pjId},
        {tRacunaOtp("strPjKupca"), u.pjNaziv},
        {tRacunaOtp("datDatum"), dan.startOfDay()},
        {tRacunaOtp("datValuta"), u.valuta},
        {tRacunaOtp("datDPO"), dan.startOfDay()},
        {tRacunaOtp("strMestoIsporuke"), DajTekstPolja(z.value(tRacunaOtp("Zo_Mesto_Isporuke")))},
        {tRacunaOtp("strOsnov"), osnov}};
    // A negative imaPorez leaves the key out of the map, so the dialog is told nothing about tax;
    // 0 and 1 are passed on.
    if (imaPorez >= 0) m.insert(tRacunaOtp("imaPorez"), imaPorez);
    // Called by name because only the form's name is known here, and before the modal call, which
    // returns only once the dialog is closed.
    QMetaObject::invokeMethod(f.get(), "PostaviUnapred", Q_ARG(QVariantMap, m));
    Modalno::PrikaziModalno(f.get());
    return f->property("Zir_Id").toInt();
}

}  // namespace

// Reads the note, refuses one already linked to an invoice, has the header saved in the dialog and
// then writes the note's lines to that invoice. The result is 0 when any of these steps stops.
int NapraviRacun(int lngZoId) {
    clsOtpremnica o;
    o.Vidi(lngZoId);
    if (!ImaTekuciSlog(o.rsZJedno)) return 0;
    const RecordSet z = o.rsZJedno.Clone();
    if (ceoRacunaOtp(z, "Zir_Id") > 0) {
        modOpsti::PrikaziPoruku(2, 2, tRacunaOtp("Fakturisanje"),
                                tRacunaOtp("Ova otpremnica je ve} fakturisana!"));
        return 0;
    }
    // The invoice takes the note's own date, and its basis text names the note, such as
    // "Otpremnica br. 0000003/24".
    const int zirId = otvoriRacun(
        z, DajDatumPolja(z.value(tRacunaOtp("Zo_Datum"))).date(),
        tRacunaOtp("Otpremnica br. ") + DajTekstPolja(z.value(tRacunaOtp("Zo_Br_Dok"))), -1);
    // The lines need the id of a saved invoice, so they are written only after the dialog returns
    // one.
    if (zirId <= 0 || !o.UpisiStavkeRacuna(lngZoId, zirId, true)) return 0;
    if (modOpsti::PrikaziPoruku(3, 3, tRacunaOtp("Izlazni ra~un!"),
                                tRacunaOtp("@elite li otvoriti novi izlazni ra~un ?")) ==
        modOpsti::IzlazDa) {
        // Unlike the dialog, the register is not owned here, because it has to stay open after
        // this function returns; lngZirId is set before Show so that it is there when the list
        // loads.
        QObject* lista = modMetod::NapraviFormu(tRacunaOtp("F_Ir_Lista"));
        if (!lista) {
            modMetod::MeniNijeDefinisan();
        } else {
            lista->setProperty("lngZirId", zirId);
            QMetaObject::invokeMethod(lista, "Show");
        }
    }
    return zirId;
}

// Follows the same path as NapraviRacun with other presets: today's date instead of the note's, an
// empty basis and the tax flag taken from the active firm, 1 for a VAT payer and 0 otherwise. The
// register is not offered afterwards; the caller gets just the invoice id.
int NapraviRacunZaKomisionara(int lngZoId) {
    clsOtpremnica o;
    o.Vidi(lngZoId);
    if (!ImaTekuciSlog(o.rsZJedno)) return 0;
    const RecordSet z = o.rsZJedno.Clone();
    const int zirId = otvoriRacun(z, Sat::danas(), QString(), firmaObveznikPdv() ? 1 : 0);
    if (zirId <= 0 || !o.UpisiStavkeRacuna(lngZoId, zirId, false)) return 0;
    return zirId;
}

}  // namespace zorel::racunIzOtpremnice
