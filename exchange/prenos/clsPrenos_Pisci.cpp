// The writers of incoming invoices, advance invoices, daily takings, bank statements, book
// letters, transfers and requisitions: each reads its document through its class and the
// booking values through the code's descriptor, maps every id first, then writes the header
// with its rows and marks the document in one unit (posaljiPaket).
#include "core/Zapis.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "exchange/prenos/PaketSlanja.h"
#include "exchange/prenos/TekstoviSlanja.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "purchasing/avansi/clsAvansniTroskovi.h"
#include "purchasing/avansi/clsZurAvansi.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/avansi/clsAvansniPrihodi.h"
#include "sales/avansi/clsZirAvansi.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/clsPismo.h"
#include "stock/dokumenti/DokumentZaSlanje.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/trebovanja/Trebovanja.h"
#include "stock/trebovanja/clsTrebovanje.h"

namespace zorel {
namespace prenos {
// Defined in clsPrenos_Maloprodaja.cpp and declared here by hand for registrujPisce; the namespace
// and signature must stay the same in both places.
void registrujOznakuMaloprodaje();
}
namespace {

using namespace prenos;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovPisca = QStringLiteral("Prenos");
const QString kIzvorPisca = QStringLiteral("BUS.Predajnica");

// The writers below call this twice: with an empty number before the document is read, and again
// once the number is known.
QString nijePrenetPoruka(const QString& vrsta, const QString& broj) {
    return vrsta + broj + s(" nije uspe{no prenet!");
}

// A writer's reading and mapping: an error on the way is reported, then the failure message
// (`neuspeh`, as far as the document was read) and -1.
template <class F>
int pripremiSlanje(const char* izvor, const QString& neuspeh, F f) {
    // `neuspeh` is a reference to the writer's own variable, which the body `f` also changes. The
    // catch block therefore shows the newest text, with the document number if the reading got
    // that far. Passing it by value would freeze the text without the number.
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPisca, s(izvor));
        modOpsti::PrikaziGresku(kNaslovPisca, neuspeh);
        return -1;
    }
}

// A refusal: the message of the step if any, then the failure message; -1.
int odbijSlanje(const QString& neuspeh, const QString& poruka = {}) {
    // When both messages are shown, the particular reason comes before the general failure.
    if (!poruka.isEmpty()) modOpsti::PrikaziGresku(kNaslovPisca, poruka);
    modOpsti::PrikaziGresku(kNaslovPisca, neuspeh);
    return -1;
}

QString pravnoLiceNijePreneto(const QString& naziv) {
    return s("Pravno lice ") + naziv + s(" nije uspe{no preneto!");
}

// A list that did not open counts as having no rows, so one test before MoveFirst covers a failed
// read and an unknown id.
bool imaRedova(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }

// A value that is no number becomes 0, which the callers treat as "no id".
int ceoIzReda(const RecordSet& rs, const char* kolona) { return rs.value(s(kolona)).toInt(); }
double brojIzReda(const RecordSet& rs, const char* kolona) {
    return DajBrojPolja(rs.value(s(kolona)));
}

}  // namespace

// Turns the booking values into the packet's rows, replacing local ids with mapped ones as the
// rules `r` ask. On false the packet may already hold some rows, so the caller has to give it up,
// as every writer here does.
bool clsPrenos::vrednostiSlanja(PaketSlanja& p, const PravilaVrednosti& r) {
    // Incoming invoices and takings have read the values already, together with their document;
    // for the other writers the reading happens here.
    if (!p.vrednostiProcitane) p.citajVrednosti();
    const std::optional<dokumenti::VrednostiDokumenta>& vrednosti = p.vrednosti;
    // Values that could not be read fail the document, while an empty list passes and adds no
    // rows.
    if (!vrednosti) return false;
    for (const dokumenti::KnjiznaVrednost& v : *vrednosti) {
        // The element is the one id that every value must have mapped; partner, cost type and
        // location may be absent.
        const int ke = elementSlanja(p.kod, v.element);
        // A 0 here can mean "not asked for", "none on the value" or "look-up failed". That is why
        // the check below repeats the conditions before it refuses.
        const int pl = r.partner && v.plId > 0 ? partnerSlanja(v.plId) : 0;
        const int tur = r.tip && v.turId > 0 ? tipSlanja(v.turId) : 0;
        // A value without a location stays at 0. Otherwise `r.lager` decides: with 12 a value at
        // location 5 gets 12, with 0 it gets 0, and with a negative number location 5 is itself
        // looked up through lagerSlanja.
        const int zlg = v.zlgId <= 0 ? 0 : r.lager >= 0 ? r.lager : lagerSlanja(v.zlgId);
        // A cost type without a mark travels as -1; a failed look-up (0) fails the document.
        if (ke < 1 || (r.partner && v.plId > 0 && pl < 1) || (r.tip && v.turId > 0 && tur == 0) ||
            (r.lager < 0 && v.zlgId > 0 && zlg < 1))
            return false;
        // trId and porId go over unchanged, without a look-up. tracId is sent only when the rules
        // ask for it, otherwise 0.
        p.stavke.push_back({.keId = ke,
                            .turId = tur,
                            .trId = v.trId,
                            .zlgId = zlg,
                            .porId = v.porId,
                            .plId = pl,
                            .tracId = r.racun ? v.tracId : 0,
                            .vrednost = v.vrednost});
    }
    return true;
}

// Adds the cost lines of an incoming or advance invoice. The rows of `t` have precedence; the
// header's type, tax id and amounts are used only when the list is open and empty. On false the
// packet may be partly filled and must not be sent.
bool clsPrenos::troskoviSlanja(PaketSlanja& p, RecordSet& t, const char* prefiks, int turId,
                               int porId, double vrednost, double porez) {
    // Without this, a list that failed to open would look like an invoice without cost rows, and
    // the header's single amount would be sent in its place.
    if (!t.IsOpen()) return false;
    // The prefix picks the columns of the caller's list: "Ut" reads Ut_Iznos and Ut_Porez, "Uat"
    // reads Uat_Iznos and Uat_Porez.
    const QString iznos = s(prefiks) + s("_Iznos"), tPorez = s(prefiks) + s("_Porez");
    if (t.RecordCount() > 0) {
        for (t.MoveFirst(); !t.Eof(); t.MoveNext()) {
            const int lokalni = ceoIzReda(t, "Tur_Id");
            const int tip = lokalni > 0 ? tipSlanja(lokalni) : 0;
            // Only a failed look-up of an existing type stops here. A row without a type goes on
            // with 0, and a type without a mark with -1.
            if (tip == 0 && lokalni > 0) return false;
            p.linije.push_back({.turId = tip,
                                .trId = ceoIzReda(t, "Tr_Id"),
                                .porId = ceoIzReda(t, "Por_Id"),
                                .iznos = DajBrojPolja(t.value(iznos)),
                                .porez = DajBrojPolja(t.value(tPorez))});
        }
        return true;
    }
    // Exactly one row from the header; its cost type -1 when it has none or no mark.
    const int tip = tipSlanja(turId);
    // -1 is let through to the line below; only 0, the failed look-up, refuses the document.
    if (tip == 0) return false;
    p.linije.push_back({.turId = tip, .porId = porId, .iznos = vrednost, .porez = porez});
    return true;
}

// Reads everything first, then maps supplier, location, booking values and cost types, and calls
// posaljiPaket last. Any refusal on the way returns -1 before that call.
int clsPrenos::PosaljiUlazniRacun(int lngZurId, bool) {
    const QString kod = s("UR");
    // A code without a document id ends quietly with 0: nothing is read and no message appears.
    // The other writers begin with the same test.
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Ra~un br. "), QString());
    return pripremiSlanje("PosaljiUlazniRacun", neuspeh, [&] {
        clsZur zur;
        clsTroskovi troskovi;
        // Built before the invoice is read, because the shared reading below also fills the
        // packet's values; its failure text therefore follows later.
        PaketSlanja p{.kod = kod, .id = lngZurId, .izvor = s("PosaljiUlazniRacun")};
        bool ucitan = false;
        // Invoice, cost rows and booking values are read in one go. The result of PostaviSvojstva
        // is kept apart in `ucitan`, since `procitan` speaks for the reading as a whole and not
        // for this one invoice being loaded.
        const bool procitan = procitajZajedno([&] {
            ucitan = zur.PostaviSvojstva(lngZurId);
            troskovi.Izlistaj(lngZurId, 0);
            p.citajVrednosti();
        });
        neuspeh = nijePrenetPoruka(s("Ra~un br. "), zur.strBrdok);
        // The packet holds its own copy of the text, so it has to be set again whenever `neuspeh`
        // changes.
        p.neuspeh = neuspeh;
        if (!procitan || !ucitan) return odbijSlanje(neuspeh);
        // No PIB check of its own: the mapping's messages.
        const int dobavljac = partnerSlanja(zur.lngPlId);
        if (dobavljac < 1) return odbijSlanje(neuspeh, pravnoLiceNijePreneto(zur.strPL));
        // An invoice without a location is allowed and gives 0; only a location that exists but
        // cannot be mapped refuses it.
        const int lager = zur.lngZlgId < 1 ? 0 : lagerSlanja(zur.lngZlgId);
        if (zur.lngZlgId >= 1 && lager < 1) return odbijSlanje(neuspeh);
        // The invoice's one mapped location replaces the location of every value that names one,
        // so the values need no look-ups of their own.
        if (!vrednostiSlanja(p, {.tip = true, .lager = lager, .partner = true, .racun = true}))
            return odbijSlanje(neuspeh);
        RecordSet& t = troskovi.rsLista;
        if (!troskoviSlanja(p, t, "Ut", zur.lngTurId, zur.lngPorId, zur.dblVrednost, zur.dblPorez))
            return odbijSlanje(neuspeh);
        // The only writer here with three separate dates: document, posting and value date each
        // come from their own field.
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .plId = dobavljac,
                       .dokRedBr = zur.lngRedBr,
                       .dokBrDok = zur.strBrdok,
                       .dokDatum = zur.datDatum,
                       .dokDatumKnjizenja = zur.datDatumKnjizenja,
                       .dokDatumValute = zur.datValuta,
                       .napomena = zur.strNapomena.left(100),
                       .imaPorez = zur.blnPDV};
        return posaljiPaket(p);
    });
}

// Sends an advance invoice to a customer, with income rows in place of cost rows. No cost types
// are mapped, neither on the values nor on the lines.
int clsPrenos::PosaljiAvansniIzlazniRacun(int lngZiaId, bool) {
    const QString kod = s("AIR");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Ra~un br. "), QString());
    return pripremiSlanje("PosaljiAvansniIzlazniRacun", neuspeh, [&] {
        clsZirAvansi avans;
        const bool ucitan = avans.PostaviSvojstva(lngZiaId);
        // Set before the test of `ucitan`, so even the refusal uses whatever number the class
        // holds.
        neuspeh = nijePrenetPoruka(s("Ra~un br. "), avans.strBrdok);
        if (!ucitan) return odbijSlanje(neuspeh);
        const int kupac = partnerSlanja(avans.lngPlId);
        if (kupac < 1) return odbijSlanje(neuspeh, pravnoLiceNijePreneto(avans.strPL));
        PaketSlanja p{.kod = kod,
                      .id = lngZiaId,
                      .neuspeh = neuspeh,
                      .izvor = s("PosaljiAvansniIzlazniRacun")};
        // Location 0 means the values travel without one, even where the local value names a
        // location.
        if (!vrednostiSlanja(p, {.lager = 0, .partner = true, .racun = true}))
            return odbijSlanje(neuspeh);
        clsAvansniPrihodi prihodi;
        prihodi.Izlistaj(lngZiaId);
        RecordSet& r = prihodi.rsLista;
        // A list that is not open refuses the document, but an open and empty one passes with no
        // lines: there is no fallback to a header amount as in troskoviSlanja.
        if (!r.IsOpen()) return odbijSlanje(neuspeh);
        if (r.RecordCount() > 0)
            for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                p.linije.push_back({.trId = ceoIzReda(r, "Tr_Id"),
                                    .porId = ceoIzReda(r, "Por_Id"),
                                    .iznos = brojIzReda(r, "Iap_Iznos"),
                                    .porez = brojIzReda(r, "Iap_Porez")});
        // An advance has one date, which serves as document, posting and value date.
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .plId = kupac,
                       .dokRedBr = avans.lngRedBr,
                       .dokBrDok = avans.strBrdok,
                       .dokDatum = avans.datDatum,
                       .dokDatumKnjizenja = avans.datDatum,
                       .dokDatumValute = avans.datDatum,
                       .napomena = avans.strNapomena.left(100),
                       .imaPorez = avans.blnImaPorez};
        return posaljiPaket(p);
    });
}

// The supplier's counterpart of the advance writer above: it also maps cost types, and its lines
// come from troskoviSlanja with the header amounts as fallback.
int clsPrenos::PosaljiAvansniUlazniRacun(int lngZuaId, bool) {
    const QString kod = s("AUR");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Avansni ra~un br. "), QString());
    return pripremiSlanje("PosaljiAvansniUlazniRacun", neuspeh, [&] {
        clsZurAvansi avans;
        const bool ucitan = avans.PostaviSvojstva(lngZuaId);
        neuspeh = nijePrenetPoruka(s("Avansni ra~un br. "), avans.strBrdok);
        if (!ucitan) return odbijSlanje(neuspeh);
        const int dobavljac = partnerSlanja(avans.lngPlId);
        if (dobavljac < 1) return odbijSlanje(neuspeh, pravnoLiceNijePreneto(avans.strPL));
        PaketSlanja p{.kod = kod,
                      .id = lngZuaId,
                      .neuspeh = neuspeh,
                      .izvor = s("PosaljiAvansniUlazniRacun")};
        // Unlike for customer advances, `.tip` is set, so a value whose cost type cannot be looked
        // up refuses the whole document.
        if (!vrednostiSlanja(p, {.tip = true, .lager = 0, .partner = true, .racun = true}))
            return odbijSlanje(neuspeh);
        clsAvansniTroskovi troskovi;
        troskovi.Izlistaj(lngZuaId);
        RecordSet& t = troskovi.rsLista;
        if (!troskoviSlanja(p, t, "Uat", avans.lngTurId, avans.lngPorId, avans.dblVrednost,
                            avans.dblPorez))
            return odbijSlanje(neuspeh);
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .plId = dobavljac,
                       .dokRedBr = avans.lngRedBr,
                       .dokBrDok = avans.strBrdok,
                       .dokDatum = avans.datDatum,
                       .dokDatumKnjizenja = avans.datDatum,
                       .dokDatumValute = avans.datDatum,
                       .napomena = avans.strNapomena.left(100),
                       .imaPorez = avans.blnPDV};
        return posaljiPaket(p);
    });
}

namespace {
// The document through its owner's reader; none when it has none or the read failed.
std::optional<dokumenti::DokumentZaSlanje> procitajZaSlanje(const QString& kod, int id) {
    const dokumenti::CitacZaSlanje* c = dokumenti::citacZaSlanje(kod);
    return c ? (*c)(id) : std::nullopt;
}
}  // namespace

// Sends one day's takings as a single line plus the booking values. There is no partner to map, so
// only the location or an element can fail in the mapping.
int clsPrenos::PosaljiPazar(int lngPazId, bool) {
    const QString kod = s("PAZ");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Pazar br. "), QString());
    return pripremiSlanje("PosaljiPazar", neuspeh, [&] {
        // Of the writers in this file only this one sets brojKakoJeste; its document number is the
        // ordinal in the form of brojSaRazmakom, for example " 15" for 15.
        PaketSlanja p{
            .kod = kod, .id = lngPazId, .izvor = s("PosaljiPazar"), .brojKakoJeste = true};
        std::optional<dokumenti::DokumentZaSlanje> pazar;
        const bool procitan = procitajZajedno([&] {
            pazar = procitajZaSlanje(kod, lngPazId);
            p.citajVrednosti();
        });
        if (!procitan || !pazar) return odbijSlanje(neuspeh);
        neuspeh = nijePrenetPoruka(s("Pazar br. "), QString::number(pazar->redBr));
        p.neuspeh = neuspeh;
        // The takings' location, mapped once, on every value that names a location.
        const int lager = pazar->zlgId > 0 ? lagerSlanja(pazar->zlgId) : 0;
        // Takings without a location pass with 0; a location that cannot be mapped refuses them.
        if (pazar->zlgId > 0 && lager < 1) return odbijSlanje(neuspeh);
        // Partner, cost type and tracId are not asked for, so they go as 0 even if a value carries
        // them.
        if (!vrednostiSlanja(p, {.lager = lager})) return odbijSlanje(neuspeh);
        p.linije.push_back({.trId = pazar->trId, .porId = pazar->porId, .iznos = pazar->vrednost});
        // The payment method travels in the header, and the control number takes the place of the
        // note.
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .nplId = pazar->nplId,
                       .dokRedBr = pazar->redBr,
                       .dokBrDok = brojSaRazmakom(pazar->redBr),
                       .dokDatum = pazar->datum,
                       .dokDatumKnjizenja = pazar->datum,
                       .dokDatumValute = pazar->datum,
                       .napomena = pazar->kontrolniBroj.left(100),
                       .imaPorez = true};
        return posaljiPaket(p);
    });
}

// Unlike the other writers here it reads no booking values, and a line that cannot be mapped does
// not stop it. Only a statement that could not be read, or an exception, fails before
// posaljiPaket.
int clsPrenos::PosaljiIzvod(int lngZizId, bool) {
    const QString kod = s("I");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Izvod br. "), QString());
    return pripremiSlanje("PosaljiIzvod", neuspeh, [&] {
        std::optional<dokumenti::DokumentZaSlanje> izvod;
        if (!procitajZajedno([&] { izvod = procitajZaSlanje(kod, lngZizId); }) || !izvod)
            return odbijSlanje(neuspeh);
        neuspeh = nijePrenetPoruka(s("Izvod br. "), izvod->brDok);
        PaketSlanja p{.kod = kod, .id = lngZizId, .neuspeh = neuspeh, .izvor = s("PosaljiIzvod")};
        // Only lines of legal persons that could be mapped travel; the others after their
        // messages, and the statement is sent and marked all the same.
        for (const dokumenti::RedZaSlanje& r : izvod->redovi) {
            // 0 covers both a line without a legal person and one whose mapping failed; the test
            // of `r.plId` further down tells them apart for the message.
            const int pl = r.plId > 0 ? partnerSlanja(r.plId) : 0;
            // A line with a natural person gives two messages, this notice and the error naming
            // the person below, and neither ends the loop.
            if (r.flId > 0)
                modOpsti::PrikaziPoruku(2, 2, kNaslovPisca,
                                        s("Prenos za sada radi samo za pravna lica. Prenos "
                                          "fizi~kih lica u narednoj verziji ZOREL-a."));
            if (r.plId > 0 && pl < 1)
                modOpsti::PrikaziGresku(kNaslovPisca, pravnoLiceNijePreneto(r.plNaziv));
            if (r.flId > 0)
                modOpsti::PrikaziGresku(
                    kNaslovPisca, s("Fizi~ko lice ") + r.flNaziv + s(" nije uspe{no preneto!"));
            // Of three lines with one unmapped partner, two travel. If none can be mapped, the
            // packet goes on without lines.
            if (pl > 0)
                p.linije.push_back(
                    {.plId = pl, .dugujeIznos = r.duguje, .potrazujeIznos = r.potrazuje});
        }
        // The statement's account number has no place in the header fields used here and travels
        // as the additional field "TR".
        p.dodatni.push_back({.polje = s("TR"), .vrednost = izvod->brojRacuna});
        p.bezJedinice = true;  // a statement always
        // No partner in the header, because each line carries its own.
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .dokRedBr = izvod->redBr,
                       .dokBrDok = izvod->brDok,
                       .dokDatum = izvod->datum,
                       .dokDatumKnjizenja = izvod->datum,
                       .dokDatumValute = izvod->datum,
                       .napomena = izvod->napomena.left(100),
                       .imaPorez = false};
        return posaljiPaket(p);
    });
}

// Sends a book letter with one line for each linked invoice or, when there are none, one line with
// the letter's own amounts.
int clsPrenos::PosaljiPismo(int lngPisId, bool) {
    const QString kod = s("PIS");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Ra~un br. "), QString());
    return pripremiSlanje("PosaljiPismo", neuspeh, [&] {
        clsPismo pismo;
        pismo.Vidi(lngPisId);
        // An unknown id shows up only as an empty result, so this test must come before MoveFirst
        // and Zaglavlje.
        if (!imaRedova(pismo.rsJedno)) return odbijSlanje(neuspeh);
        pismo.rsJedno.MoveFirst();
        const Pismo z = pismo.Zaglavlje();
        neuspeh = nijePrenetPoruka(s("Ra~un br. "), z.brDok);
        const int partner = partnerSlanja(z.plId);
        if (partner < 1) return odbijSlanje(neuspeh, pravnoLiceNijePreneto(z.plNaziv));
        PaketSlanja p{.kod = kod, .id = lngPisId, .neuspeh = neuspeh, .izvor = s("PosaljiPismo")};
        // `.racun` is left out, so tracId goes as 0 on each value; the linked invoices are named
        // by the lines instead.
        if (!vrednostiSlanja(p, {.tip = true, .lager = 0, .partner = true}))
            return odbijSlanje(neuspeh);
        pismo.IzlistajUr(lngPisId);
        pismo.IzlistajIr(lngPisId);
        RecordSet &ur = pismo.rsUrLista, &ir = pismo.rsIrLista;
        // Both lists must be open. Otherwise a failed read would pass for a letter without linked
        // invoices, and the letter's own amounts would be sent instead of the lines.
        if (!ur.IsOpen() || !ir.IsOpen()) return odbijSlanje(neuspeh);
        // The linked invoices by their ordinals, the incoming ones first.
        if (ur.RecordCount() > 0)
            for (ur.MoveFirst(); !ur.Eof(); ur.MoveNext()) {
                const StavkaPismaUr l = zapis::izReda(ur, kStavkaPismaUr);
                const int tip = l.turId > 0 ? tipSlanja(l.turId) : 0;
                // Leaves the whole writer, not just the loop; the lines already added are dropped
                // with the packet.
                if (tip == 0 && l.turId > 0) return odbijSlanje(neuspeh);
                // nabavnaVrednost carries the linked invoice's ordinal here, not an amount:
                // invoice 17 goes as 17.0. Amounts of incoming invoices go to the potrazuje side.
                p.linije.push_back({.turId = tip,
                                    .trId = l.trId,
                                    .porId = l.porId,
                                    .nabavnaVrednost = double(l.zurRedBr),
                                    .potrazujeIznos = l.iznos,
                                    .potrazujePorez = l.porez});
            }
        if (ir.RecordCount() > 0)
            for (ir.MoveFirst(); !ir.Eof(); ir.MoveNext()) {
                const StavkaPismaIr l = zapis::izReda(ir, kStavkaPismaIr);
                // Outgoing invoices go to the duguje side and have no cost type, so nothing is
                // looked up and nothing can be refused here.
                p.linije.push_back({.trId = l.trId,
                                    .porId = l.porId,
                                    .nabavnaVrednost = double(l.zirRedBr),
                                    .dugujeIznos = l.iznos,
                                    .dugujePorez = l.porez});
            }
        // Reached with no lines only if both lists were empty, so linked amounts and the letter's
        // own totals never travel together.
        if (p.linije.empty()) {
            // The letter's own amounts, as the receiver reads them back.
            const int tip = tipSlanja(z.turId);
            if (tip == 0) return odbijSlanje(neuspeh);
            p.linije.push_back({.turId = tip,
                                .trId = z.trId,
                                .porId = z.porId,
                                .dugujeIznos = z.duguje,
                                .dugujePorez = z.dugujePorez,
                                .potrazujeIznos = z.potrazuje,
                                .potrazujePorez = z.potrazujePorez});
        }
        p.zaglavlje = {.dokId = dokumentSlanja(kod),
                       .plId = partner,
                       .dokRedBr = z.redBr,
                       .dokBrDok = z.brDok,
                       .dokDatum = z.datum,
                       .dokDatumKnjizenja = z.datum,
                       .dokDatumValute = z.valuta,
                       .napomena = z.napomena.left(100),
                       .imaPorez = z.potvrdjenPDV};
        return posaljiPaket(p);
    });
}

// PREN and TREB: the header and the booking values only, each value with its own location.
int clsPrenos::posaljiRobni(const QString& kod, int id, const QString& neuspeh, int redBr,
                            const QString& brDok, const QDateTime& datum, const QString& napomena) {
    // The source name is put together from the code, so PREN reports as "PosaljiPREN".
    PaketSlanja p{.kod = kod, .id = id, .neuspeh = neuspeh, .izvor = s("Posalji") + kod};
    // No location is given in the rules, so each value's own one is looked up, and one failed
    // look-up refuses the document. Cost types and partners are not sent.
    if (!vrednostiSlanja(p, {.racun = true})) return odbijSlanje(neuspeh);
    // These documents have no partner and no value date; the latter is filled with the null day at
    // midnight.
    p.zaglavlje = {.dokId = dokumentSlanja(kod),
                   .dokRedBr = redBr,
                   .dokBrDok = brDok,
                   .dokDatum = datum,
                   .dokDatumKnjizenja = datum,
                   .dokDatumValute = QDateTime(modStandardneFunkcije::NultiDan(), QTime(0, 0)),
                   .napomena = napomena.left(100),
                   .imaPorez = false};
    return posaljiPaket(p);
}

// Reads only the header here and leaves values, mapping and sending to posaljiRobni, which it
// shares with the requisition.
int clsPrenos::PosaljiPrenosnicu(int lngZprenId, bool) {
    const QString kod = s("PREN");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Prenos br. "), QString());
    return pripremiSlanje("PosaljiPrenosnicu", neuspeh, [&] {
        clsPrenosnica pr;
        pr.Vidi(lngZprenId);
        if (!imaRedova(pr.rsZJedno)) return odbijSlanje(neuspeh);
        pr.rsZJedno.MoveFirst();
        const Prenosnica z = pr.Zaglavlje();
        neuspeh = nijePrenetPoruka(s("Prenos br. "), z.brDok);
        // Called inside pripremiSlanje, so an exception in posaljiRobni is also reported and shown
        // with the number set just above.
        return posaljiRobni(kod, lngZprenId, neuspeh, z.redBr, z.brDok, z.datum, z.napomena);
    });
}

// Takes the same path as the transfer, with the requisition's class as the source, and uses the
// same "Prenos br. " wording in its failure text.
int clsPrenos::PosaljiTrebovanje(int lngZtrId, bool) {
    const QString kod = s("TREB");
    if (dokumentSlanja(kod) < 1) return 0;
    QString neuspeh = nijePrenetPoruka(s("Prenos br. "), QString());
    return pripremiSlanje("PosaljiTrebovanje", neuspeh, [&] {
        clsTrebovanje tr;
        tr.Vidi(lngZtrId);
        if (!imaRedova(tr.rsZJedno)) return odbijSlanje(neuspeh);
        tr.rsZJedno.MoveFirst();
        const Trebovanje z = tr.Zaglavlje();
        neuspeh = nijePrenetPoruka(s("Prenos br. "), z.brDok);
        return posaljiRobni(kod, lngZtrId, neuspeh, z.redBr, z.brDok, z.datum, z.napomena);
    });
}

// Ties each document code to the method that sends it, so that a caller can start a writer by code
// alone.
void clsPrenos::registrujPisce() {
    using Clan = int (clsPrenos::*)(int, bool);
    // The table works only because all writers have the same signature; a new one must also take
    // the id and a bool and return int.
    const std::pair<const char*, Clan> pisci[] = {
        {"UR", &clsPrenos::PosaljiUlazniRacun},
        {"IR", &clsPrenos::PosaljiIzlazniRacun},
        {"AUR", &clsPrenos::PosaljiAvansniUlazniRacun},
        {"AIR", &clsPrenos::PosaljiAvansniIzlazniRacun},
        {"PIS", &clsPrenos::PosaljiPismo},
        {"PAZ", &clsPrenos::PosaljiPazar},
        {"I", &clsPrenos::PosaljiIzvod},
        {"MPR", &clsPrenos::PosaljiMaloprodajniRacun},
    };
    // The retail writer calls this procedure by name when it marks an invoice, so it is registered
    // along with the writers.
    registrujOznakuMaloprodaje();
    for (const auto& [kod, clan] : pisci)
        postaviPisca(s(kod), [clan](clsPrenos& p, const VrstaZaPrenos&, int id, bool stavke) {
            return (p.*clan)(id, stavke);
        });
}

}  // namespace zorel
