/*
 * Carries out the register's commands on a whole invoice. Conditions are checked and questions
 * asked first; posting, unposting, copying and switching a receipt then write inside one
 * transaction, and an exception there is reported and turned into 0 or false. Posting and
 * unposting both read the dependent costs before their transaction opens, so a list that cannot be
 * read stops them with nothing written. Copying and switching a receipt end by recalculating VAT
 * and then the cost split, within the same transaction as the change they follow from.
 */
#include "purchasing/ulazne/KomandeUR.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/forma/modRs.h"

#include <exception>
#include <stdexcept>
#include <vector>
#include "data/Tekst.h"

namespace zorel::KomandeUR {
namespace {

using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kUR = QStringLiteral("UR");
const QString kNaslovKomandeUR = QStringLiteral("Ulazni ra~un");

// What posting and unposting need of one dependent-cost invoice, copied out of the list so that
// their loops do not depend on an open record set.
struct Trosak {
    int zurId = 0, redBr = 0;
    QString brDok;
    QDateTime datum, datumKnjizenja;
    bool proknjizenoFin = false, imaNalog = false;
};

std::vector<Trosak> troskovi(int zurId) {
    clsZavisniTroskovi zt;
    zt.Izlistaj(zurId);
    // A list that could not be read is a failure, never an invoice without costs.
    if (!zt.rsLista.IsOpen()) throw std::runtime_error("Zavisni_Troskovi");
    std::vector<Trosak> v;
    for (RecordSet& l = zt.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext()) {
        const int id = l.value(s("Zur_Id_Trosak")).toInt();
        if (id <= 0) continue;  // a cost entered by type alone names no invoice
        v.push_back({id, l.value(s("Zur_Red_Br")).toInt(), DajTekstPolja(l.value(s("Zur_Br_Dok"))),
                     DajDatumPolja(l.value(s("Zur_Datum"))),
                     DajDatumPolja(l.value(s("Zur_Datum_Knjizenja"))),
                     l.value(s("Zur_Proknjizeno_Fin")).toBool(), l.value(s("Ima_Nalog")).toBool()});
    }
    return v;
}

}  // namespace

// The invoice is posted first, and the voucher id it returns is passed on to every cost invoice,
// which puts them all in one voucher. zknId also serves as the success flag: 0 at the end means
// that nothing was kept.
int ProknjiziUFinansijsko(int zurId) {
    clsZur z;
    if (!z.PostaviSvojstva(zurId)) return 0;
    if (z.blnKnjFin) {
        modOpsti::PrikaziPoruku(0, 48, kNaslovKomandeUR, s("Dokument je ve} proknji`en"));
        return 0;
    }
    // A goods invoice not yet fully posted to stock, for example with lngPri 3 and lngPriKnj 2, or
    // with items while blnKnj is false. The message by itself does not stop the posting: only with
    // blnUslovnaNivelacija is a question asked, and any answer but yes ends the command.
    if ((z.lngPri > 0 && z.lngPri != z.lngPriKnj) || (z.lngBrojStavki >= 1 && !z.blnKnj)) {
        modOpsti::PrikaziPoruku(0, 48, kNaslovKomandeUR,
                                s("Ovo je robni ra~un, a nije proknji`en u robno"));
        if (sesija().blnUslovnaNivelacija &&
            modOpsti::PrikaziPoruku(
                3, 3, kUR, s("Jeste li sigurni da `elite da ga proknji`ite u finansijsko?")) !=
                modOpsti::IzlazDa)
            return 0;
    }
    int zknId = 0;
    try {
        const std::vector<Trosak> tr = troskovi(zurId);
        // The goods invoice and its cost invoices stand or fall together.
        Transakcija t;
        clsDokument dok;
        // The 0 after the date stands where the cost invoices below pass zknId: no voucher exists
        // yet.
        zknId = dok.Proknjizi_U_Finansijsko(kUR, zurId, QString::number(z.lngRedBr), s("Zur_Id"),
                                            s("Zur_Proknjizeno_Fin"), z.datDatum, 0, false, {},
                                            z.datDatumKnjizenja, s("Br. dok. ") + z.strBrdok);
        for (const Trosak& x : tr) {
            if (zknId <= 0) break;
            // A skipped cost is not a failure; the rest are still posted.
            if (x.redBr <= 0 || x.proknjizenoFin) continue;
            if (dok.Proknjizi_U_Finansijsko(kUR, x.zurId, QString::number(x.redBr), s("Zur_Id"),
                                            s("Zur_Proknjizeno_Fin"), x.datum, zknId, false, {},
                                            x.datumKnjizenja, QString()) <= 0)
                zknId = 0;
        }
        // If the invoice got voucher 57 and its second cost returns 0, zknId becomes 0, the loop
        // stops and the rollback takes back the invoice and the first cost too.
        if (zknId > 0)
            t.Potvrdi();
        else
            t.Odbaci();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ur_Lista"), s("Knjizenje u finansijsko"));
        // The invoice may already have set zknId before the exception, and the id of a voucher
        // that was rolled back must not reach the caller.
        zknId = 0;
    }
    return zknId;
}

// The costs are unposted before the invoice. After the first failure the lambda makes no further
// calls, and the whole transaction is rolled back.
bool RasknjiziIzFinansijskog(int zurId) {
    clsZur z;
    if (!z.PostaviSvojstva(zurId)) return false;
    if (!z.blnKnjFin) {
        modOpsti::PrikaziPoruku(0, 48, kNaslovKomandeUR, s("Dokument nije proknji`en"));
        return false;
    }
    try {
        const std::vector<Trosak> tr = troskovi(zurId);
        FinansijskoKnjizenje::Odluka odluka;
        {
            Transakcija t;
            clsDokument dok;
            bool uspeh = true;
            const auto rasknjizi = [&](int id, const QString& brDok) {
                uspeh = uspeh && dok.Rasknjizi_Iz_Finansijskog(kUR, id, brDok, s("Zur_Id"),
                                                               s("Zur_Proknjizeno_Fin"));
                // The same `dok` serves all the documents, so its decision is gathered after each
                // call; one true is enough for the whole command.
                odluka.zatvoriNaloge |= dok.OdlukaKnjizenja.zatvoriNaloge;
            };
            for (const Trosak& x : tr)
                if (!x.imaNalog && x.proknjizenoFin) rasknjizi(x.zurId, x.brDok);
            rasknjizi(zurId, z.strBrdok);
            if (!uspeh) {
                t.Odbaci();
                return false;
            }
            t.Potvrdi();
        }
        // Acted on only after the commit, outside the block that holds the transaction; a rolled
        // back unposting never gets here.
        FinansijskoKnjizenje::Odluci(odluka);
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ur_Lista"), s("Rasknjizavanje iz finansijskog"));
        return false;
    }
}

// The header and items are copied by the description in `k`. Only a storno names a flag column and
// a quantity column to negate, and only a storno recalculates its items, VAT and split afterwards.
int Kopiraj(int zurId, bool storno) {
    try {
        Transakcija t;
        modRs::KopijaDokumenta k;
        k.kljuc = s("Zur_Id");
        k.kljucStavke = s("Sur_Id");
        k.zaglavlje = s("Zu_Rac");
        k.stavke = s("Su_Rac");
        k.rbrZaglavlja = s("Zur_Red_Br");
        k.rbrStavke = s("Sur_Red_Br");
        k.oznaka = storno ? s("Zur_Storno") : QString();
        k.proknjizeno = s("Zur_Proknjizeno");
        k.negiranaStavka = storno ? s("Sur_Kolicina") : QString();
        // Both series share the numbers of the copies.
        k.sledeciRbr = [] {
            // The number comes from today's year, not the source invoice's: copying last year's
            // invoice takes the next number of this year.
            return modStandardneFunkcije::DajSledeciBroj(
                s("Zu_Rac"), s("Zur_Red_Br"),
                {{s("Zur_Datum_Knjizenja"), Sat::danas().year(), true}}, true);
        };
        const int novi = modRs::KopirajDokument(k, zurId);
        // A copy has no purchase calculation of its own until it is posted.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 0") +
                        (storno ? s(", Zur_Storno = -1") : QString()) + s(" WHERE Zur_Id = :Id"),
                    {{s("Id"), novi}});
        if (storno) {
            // The values follow the negated quantities; VAT and split follow the values.
            clsSur sur;
            int id = novi;
            sur.NapuniListu(id);
            // The ids are gathered before the first save, because the loop below loads and saves
            // through the same `sur` whose list is being walked.
            std::vector<int> ids;
            for (RecordSet& l = sur.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext())
                ids.push_back(l.value(s("Sur_Id")).toInt());
            // Each item is loaded and saved with no edit of its own, just to have its values
            // recalculated. Any result other than the item's own id abandons the whole copy.
            for (int surId : ids)
                if (!sur.PostaviSvojstva(surId) || sur.Izmeni(surId, true) != surId)
                    throw std::runtime_error("Su_Rac");
            clsZur z;
            if (!z.IzracunajPorez(novi) || !z.IzracunajTroskove(novi))
                throw std::runtime_error("Zu_Rac");
        }
        t.Potvrdi();
        return novi;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ur_Lista"), storno ? s("Storniranje") : s("Kopiranje"));
        return 0;
    }
}

// The item gate holds only under one of the three session settings; otherwise an invoice with
// items goes on to the question. It comes first, so nobody confirms a delete that would then be
// refused.
bool Brisi(int zurId) {
    clsZur z;
    if (!z.PostaviSvojstva(zurId)) return false;
    const Sesija& ses = sesija();
    if (z.lngBrojStavki > 0 &&
        (ses.blnSerijskiBrojevi || ses.strTipIR == QLatin1String("NORVO TIM") ||
         ses.strVrstaDelatnosti == QLatin1String("FARM"))) {
        modOpsti::PrikaziGresku(s("Ulazni racun"), s("Dokument ima stavke. Obri{ite prvo stavke."));
        return false;
    }
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKomandeUR, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return false;
    if (!z.Brisi(zurId)) {
        modOpsti::PrikaziGresku(s("Ra~un"), s("Neuspe{no brisanje"));
        return false;
    }
    return true;
}

// NULL and 0 both count as no invoice, no supplier or no Fl_Id, and negative arguments are taken
// as 0. For invoice 12, a receipt with Zur_Id 12 is listed with Pripada 1 whatever its supplier,
// one with NULL is listed with 0 if Pl_Id and Fl_Id match, and one with 15 is left out.
RecordSet PrijemniceZaRacun(int zurId, int plId, int flId) {
    return Sql::upit(
        modBaza::cnBaza(),
        s("SELECT p.*, CASE WHEN COALESCE(p.Zur_Id, 0) = :Zur1 THEN 1 ELSE 0 END AS Pripada "
          "FROM Zu_Pri p WHERE p.Kom_Id = :Kom AND COALESCE(p.Zlg_Id, 0) <> :Nas AND "
          "((COALESCE(p.Zur_Id, 0) = 0 AND COALESCE(p.Pl_Id, 0) = :Pl AND "
          "COALESCE(p.Fl_Id, 0) = :Fl) OR p.Zur_Id = :Zur2) ORDER BY p.Zup_Red_Br, p.Zup_Id"),
        {{s("Zur1"), zurId},
         {s("Zur2"), zurId},
         {s("Kom"), sesija().lngKomId},
         {s("Nas"), sesija().lngZlgIdNasLager},
         {s("Pl"), qMax(0, plId)},
         {s("Fl"), qMax(0, flId)}});
}

bool PrebaciPrijemnicu(int zurId, int zupId) {
    try {
        // The split's cost types for the receipts as they will be linked, asked before the write.
        const TipoviNeodbitnih tipovi = clsZur().IzaberiTipoveTroskova(zurId, zupId);
        Transakcija t;
        // The stored link decides the direction, not what the grid shows: for invoice 12, a
        // receipt holding 12 gets NULL and one holding NULL gets 12.
        Sql::izvrsi(modBaza::cnBaza(),
                    s("UPDATE Zu_Pri SET Zur_Id = CASE WHEN COALESCE(Zur_Id, 0) = :Zur1 THEN NULL "
                      "ELSE CAST(:Zur2 AS INTEGER) END WHERE Zup_Id = :Id AND Kom_Id = :Kom"),
                    {{s("Zur1"), zurId},
                     {s("Zur2"), zurId},
                     {s("Id"), zupId},
                     {s("Kom"), sesija().lngKomId}});
        clsZur z;
        // Must follow the update, since both calculations are to see the receipts as now linked. A
        // failure of either throws, so the link does not change without its VAT and split.
        if (!z.IzracunajPorez(zurId) || !z.IzracunajTroskove(zurId, tipovi))
            throw std::runtime_error("Zu_Rac");
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("Izb_UR_Pri"), s("Pripada"));
        return false;
    }
}

}  // namespace zorel::KomandeUR
