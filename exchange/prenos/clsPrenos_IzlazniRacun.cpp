// The outgoing invoice writer: one invoice into the transfer database as a header with its
// posting-element values, revenue lines, goods rows and the sales agent's personal number, and
// the invoice marked as sent. Everything is read and mapped first; then the rows are written in
// one transaction on the transfer database that commits just before the local one that marks
// the invoice; a failed local commit deletes the header again.
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "exchange/prenos/KesSlanja.h"
#include "exchange/prenos/PaketSlanja.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/osobe/clsFizickaLica_BUS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/knjiga/clsTipUlaznogRacuna.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/knjiga/clsPrihodi.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorel {
namespace {

using namespace prenos;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovRacuna = QStringLiteral("Prenos");
const QString kIzvorRacuna = QStringLiteral("BUS.Predajnica");

// A look-up kept for the send when it found an id.
template <class K, class F>
int zapamceno(QHash<K, int>& h, const K& k, F nadji) {
    // An id of 0 or below is returned but not stored, so a partner that could not be mapped for
    // one invoice is looked up again for the next.
    const auto i = h.constFind(k);
    if (i != h.constEnd()) return i.value();
    const int id = nadji();
    if (id > 0) h.insert(k, id);
    return id;
}

// The transfer side of one document: its transaction, whether it committed, the header.
struct JedinicaSlanja {
    // The transaction is optional so that it can be begun after the object exists and ended early
    // with reset. The flag potvrdjena tells the rollback step which undo applies: dropping an open
    // transaction, or deleting a header that is already committed.
    std::optional<Transakcija> t;
    bool potvrdjena = false;
    int zprnId = 0;
};

}  // namespace

namespace prenos {
// The owners' classes report a read of theirs that failed; a transaction that cannot begin or
// commit fails the reads as well.
bool procitajZajedno(const std::function<void()>& citanja) {
    try {
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        // The reads are handed to Sql::unapred first and then run here, so citanja should do
        // nothing but read and overwrite its own results; a side effect in it could happen twice.
        Sql::unapred(modBaza::cnBaza(), citanja);
        citanja();
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace prenos

int clsPrenos::dokumentSlanja(const QString& kod) {
    return zapamceno(kes().dokumenti, kod, [&] { return DajDokIdNaServeru(kod); });
}

int clsPrenos::partnerSlanja(int lngPlId) {
    return zapamceno(kes().partneri, lngPlId,
                     [&] { return pravnaLica().NadjiPlIdNaServeruZaPrenos(lngPlId); });
}

// The location is searched under srv_lngKomId, which must be set beforehand. The key holds the
// location alone, so the remembered ids are valid for one pair.
int clsPrenos::lagerSlanja(int lngZlgId) {
    return zapamceno(kes().lageri, lngZlgId,
                     [&] { return clsZLG().NadjiZlgIdNaServeruZaPrenos(lngZlgId, srv_lngKomId); });
}

// The line break keeps the two parts of the key apart: without it, code IR with element AB and
// code IRA with element B would share one entry.
int clsPrenos::elementSlanja(const QString& kod, const QString& element) {
    return zapamceno(kes().elementi, QString(kod + u'\n' + element),
                     [&] { return NadjiKeIdNaServeruZaPrenos(kod, element, element); });
}

// A type id of 0 or below means no type and gives -1 without a look-up. Types are searched under
// the agency, not under the pair.
int clsPrenos::tipSlanja(int lngTurId) {
    if (lngTurId <= 0) return -1;
    return zapamceno(kes().tipovi, lngTurId, [&] {
        return clsTipUlaznogRacuna().NadjiTurIdNaServeruZaPrenos(lngTurId, srv_lngAgnId);
    });
}

int clsPrenos::posaljiPaket(PaketSlanja& p) {
    // The clock is read once, so the date and the time in the header belong to the same moment
    // even around midnight. The agency and client ids come from the members, so the id steps must
    // have run before.
    const QDateTime sada = Sat::sada();
    p.zaglavlje.agnId = srv_lngAgnId;
    p.zaglavlje.plIdKomitenta = srv_lngPlIdKomitenta;
    p.zaglavlje.pjIdKomitenta = p.bezJedinice ? 0 : srv_lngPjIdKomitenta;
    p.zaglavlje.datum = QDateTime(sada.date(), QTime(0, 0));
    p.zaglavlje.vreme = sada;
    // Both hooks below copy this pointer, which keeps the transfer transaction and its flag alive
    // for as long as either of them can still run.
    auto j = std::make_shared<JedinicaSlanja>();
    // Tells the catch how far the send got: before the header was written the result is 0 with a
    // general message, after it the packet's own failure text decides.
    bool zaglavlje = false;
    try {
        // The local transaction is declared inside the try block, so on an exception it is gone
        // before the catch runs. The transfer one lives in j and has to be ended by hand.
        Transakcija lokalna;
        j->t.emplace(modBaza::cnPrenos());
        j->zprnId = upisiZaglavlje(p.zaglavlje, p.brojKakoJeste);
        zaglavlje = true;
        posaljiRedove(p, j->zprnId);
        // The mark: the ledger flag, although the books are kept by the receiver.
        if (p.oznaci)
            p.oznaci();
        else
            dba().RunSPReturnInt(
                s("s_Dokument_Fin_Zastavica_Postavi"),
                {parametri::tekst(s("@DokOznaka"), 5, p.kod), parametri::ceo(s("@Id"), p.id),
                 parametri::logicki(s("@Vrednost"), true),
                 parametri::logicki(s("@ZakljucajNumeraciju"), false)});
        const QSqlDatabase baza = modBaza::cnBaza();
        // If the transfer commit throws, potvrdjena stays false and the local commit does not go
        // ahead, so neither side keeps the invoice.
        Transakcija::predPotvrdom(baza, [j] {
            j->t->Potvrdi();
            j->potvrdjena = true;
        });
        Transakcija::posleOdbacivanja(baza, [j] {
            // An unconfirmed transfer transaction is simply dropped, and its rows go with it.
            if (!j->potvrdjena) {
                j->t.reset();
                return;
            }
            try {
                // The transfer side is already committed here, so it can no longer be rolled back
                // and the header is deleted by its id. An error in this delete is not passed on;
                // the catch below reports the failure that led here.
                Sql::izvrsi(modBaza::cnPrenos(), s("DELETE FROM Zag_Prenos WHERE Zprn_Id = :z"),
                            {{s("z"), j->zprnId}});
            } catch (const std::exception&) {
            }
        });
        lokalna.Potvrdi();
        return j->zprnId;
    } catch (const std::exception& e) {
        // Covers failures that came before the hooks were registered; where a hook has already
        // dropped the transaction, a second reset does nothing.
        j->t.reset();
        modOpsti::PrijaviGresku(e, kIzvorRacuna, zaglavlje ? p.izvor : s("Dodaj"));
        if (!zaglavlje) {
            modOpsti::PrikaziGresku(kNaslovRacuna, s("Neuspesno formiranje naloga!"));
            return 0;
        }
        // Without a failure text the caller gets 0 after the error report; with one, the user sees
        // it and the caller gets -1.
        if (p.neuspeh.isEmpty()) return 0;
        modOpsti::PrikaziGresku(kNaslovRacuna, p.neuspeh);
        return -1;
    }
}

// Returns the id of the written header, -1 when the user was told which invoice failed, or 0 for
// the other stops. Goods rows are read and sent when blnStavke is set.
int clsPrenos::PosaljiIzlazniRacun(int lngZirId, bool blnStavke) {
    const QString kod = s("IR");
    const int dokId = dokumentSlanja(kod);
    if (dokId < 1) return 0;

    // Every read first, in one transaction, each checked in its turn below. The header comes
    // last: its plan setting goes as a statement of its own, after which reads announced on
    // PostgreSQL are no longer kept.
    clsZir zir;
    clsPrihodi prihodi;
    clsSir sir;
    // ucitan starts as false, so an exception in the reads leads to a refusal below; stavkeUcitane
    // starts as true, because an invoice sent without goods rows has nothing to load.
    bool ucitan = false, stavkeUcitane = true;
    std::optional<dokumenti::VrednostiDokumenta> vrednosti;
    const bool procitan = procitajZajedno([&] {
        prihodi.Izlistaj(lngZirId);
        vrednosti = dokumenti::citajKnjizneVrednosti(kod, lngZirId);
        if (blnStavke) stavkeUcitane = sir.NapuniListu(lngZirId);
        // The result is kept in a variable so that the second read runs even when this one failed,
        // and the set of reads stays the same on each pass.
        const bool zaglavlje = zir.PostaviSvojstva(lngZirId);
        ucitan = zir.PostaviElementarnaSvojstva(lngZirId) && zaglavlje;
    });
    // Ends a refused invoice: an optional reason first, then the invoice number, then -1. The
    // number comes from zir, so it is filled in once the header has been read.
    const auto odbij = [&](const QString& poruka) {
        if (!poruka.isEmpty()) modOpsti::PrikaziGresku(kNaslovRacuna, poruka);
        modOpsti::PrikaziGresku(kNaslovRacuna,
                                s("Ra~un br. ") + zir.strBrdok + s(" nije uspe{no prenet!"));
        return -1;
    };
    if (!ucitan) return odbij({});
    if (zir.strPiBKupca.trimmed().isEmpty()) {
        modOpsti::PrikaziObavestenje(s("Problem s PIM-om."));
        return odbij({});
    }
    const int kupac = partnerSlanja(zir.lngPlId);
    if (kupac < 1) return odbij(s("Pravno lice ") + zir.strPL + s(" nije uspe{no preneto!"));
    RecordSet& pr = prihodi.rsLista;
    // An invoice without revenue lines is refused, since the transfer would carry a header with
    // nothing to post as revenue.
    if (!pr.IsOpen() || pr.RecordCount() == 0)
        return odbij(s("IR ") + QString::number(zir.lngRedBr) + s(" nije uspe{no prenet!"));
    // Zero stands for an invoice without a location. One that has a location which cannot be
    // mapped stops here, so lager is valid wherever it is used below.
    int lager = 0;
    if (zir.lngZlgId > 0) {
        lager = lagerSlanja(zir.lngZlgId);
        if (lager < 1) return 0;
    }

    // The rows, each mapped before anything is written: one that cannot be fails the invoice.
    if (!vrednosti) return 0;
    PaketSlanja paket{.kod = kod, .id = lngZirId, .izvor = s("PosaljiIzlazniRacun")};
    std::vector<VrednostPrenosa>& stavke = paket.stavke;
    for (const dokumenti::KnjiznaVrednost& v : *vrednosti) {
        const int ke = elementSlanja(kod, v.element);
        // A value without a partner keeps 0, while a partner that fails to map stops the invoice;
        // testing v.plId again below is what tells the two cases apart.
        const int pl = v.plId > 0 ? partnerSlanja(v.plId) : 0;
        if (ke < 1 || (v.plId > 0 && pl < 1)) return 0;
        // A value that names a location gets the invoice's mapped location and not a mapping of
        // its own; one without a location keeps 0.
        stavke.push_back({.keId = ke,
                          .trId = v.trId,
                          .zlgId = v.zlgId > 0 ? lager : 0,
                          .porId = v.porId,
                          .plId = pl,
                          .tracId = v.tracId,
                          .vrednost = v.vrednost});
    }
    std::vector<PrihodRashodPrenosa>& linije = paket.linije;
    for (pr.MoveFirst(); !pr.Eof(); pr.MoveNext())
        linije.push_back({.trId = pr.value(s("Tr_Id")).toInt(),
                          .porId = pr.value(s("Por_Id")).toInt(),
                          .nabavnaVrednost = DajBrojPolja(pr.value(s("Ip_Nabavna_Vrednost"))),
                          .iznos = DajBrojPolja(pr.value(s("Ip_Iznos"))),
                          .porez = DajBrojPolja(pr.value(s("Ip_Porez")))});
    std::vector<RobaPrenosa>& roba = paket.roba;
    if (blnStavke) {
        if (!stavkeUcitane) return 0;
        RecordSet& r = sir.rsLista;
        // The selling price is the price less the rebate in percent, unrounded: a price of 200
        // with a rebate of 15 gives (100 - 15) * 200 / 100 = 170.
        if (r.IsOpen() && r.RecordCount() > 0)
            for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                roba.push_back({.sifra = DajTekstPolja(r.value(s("Rob_Sifra"))),
                                .kolIzl = DajBrojPolja(r.value(s("Sir_Kolicina"))),
                                .prosCena = DajBrojPolja(r.value(s("Sir_Pros_Cen"))),
                                .prodCena = (100 - DajBrojPolja(r.value(s("Sir_Rabat")))) *
                                            DajBrojPolja(r.value(s("Sir_Cena"))) / 100});
    }
    // Tested after the checks above so that a failed read is first reported by its more specific
    // reason; nothing has been written up to here.
    if (!procitan) return odbij({});
    // Stays unset for an invoice without a sales agent, and then no extra field is sent. An agent
    // who is named but cannot be read stops the invoice with 0.
    std::optional<QString> jmbg;
    if (zir.lngFlIdAkviziter > 0) {
        clsFizickaLica_BUS fl;
        if (!fl.Vidi(zir.lngFlIdAkviziter) || !fl.rsJedno.IsOpen() || fl.rsJedno.RecordCount() == 0)
            return 0;
        fl.rsJedno.MoveFirst();
        jmbg = DajTekstPolja(fl.rsJedno.value(s("Fl_JMBG"))).trimmed();
    }

    // The invoice date serves both as document date and as posting date, and the note is cut to
    // its first 100 characters.
    paket.zaglavlje = {.dokId = dokId,
                       .plId = kupac,
                       .nplId = zir.lngNplId,
                       .dokRedBr = zir.lngRedBr,
                       .dokBrDok = zir.strBrdok,
                       .dokDatum = zir.datDatum,
                       .dokDatumKnjizenja = zir.datDatum,
                       .dokDatumValute = zir.datValuta,
                       .napomena = zir.strNapomena.left(100),
                       .imaPorez = zir.blnImaPorez};
    if (jmbg) paket.dodatni.push_back({.polje = s("JMBG"), .vrednost = *jmbg});
    return posaljiPaket(paket);
}

void clsPrenos::PosaljiIzlazneRacuneZaPeriod(const QDateTime& dtOd, const QDateTime& dtDo) {
    clsZir zir;
    zir.NapuniListuZaPrenosPodatakaUAgenciju(dtOd, dtDo);
    RecordSet& rs = zir.rsLista;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    // The ids are copied out before the first send, so the loop does not depend on the list while
    // invoices are being marked. Invoices go without goods rows, and since the results are not
    // looked at, one that fails does not hold back the next.
    std::vector<int> idovi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) idovi.push_back(rs.value(s("Zir_Id")).toInt());
    for (const int id : idovi) PosaljiIzlazniRacun(id, false);
}

}  // namespace zorel
