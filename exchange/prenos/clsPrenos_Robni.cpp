// The stock document writer: one writer for the sixteen stock kinds. The header is read by the
// kind's fixed column names (each checked against the schema), the booking values and the lines
// through the code's descriptor, the kind's additional data through its owner's class; a
// document already in the transfer database is refused unless the layout is "SELVAR" or the
// business kind "BREM". Everything goes as one unit with the document's ledger flag (posaljiPaket).
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "exchange/prenos/PaketSlanja.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/organizacija/clsOJ.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pocetno/clsZPS.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/trebovanja/Trebovanja.h"
#include "stock/trebovanja/clsInternoTrebovanje.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsTrebovanje.h"

#include <QSqlDatabase>
#include <algorithm>
#include <memory>

namespace zorel {
namespace {

using namespace prenos;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovRobnog = QStringLiteral("Prenos");
// Names the error source for each kind this writer sends, in the errors thrown by procitano and in
// the report made by PosaljiRobniDokument's handler.
const QString kIzvorRobnog = QStringLiteral("BUS.Predajnica");

// The sixteen codes the stock writer serves, in the kinds' list order.
constexpr const char* kRobniKodovi[] = {"PS",   "PREN",  "OTP",  "INOTP", "INPRI", "TREB",
                                        "PRED", "RN",    "NIV",  "INTR",  "RASH",  "VIS",
                                        "MANJ", "ULPOV", "IPOV", "PRI"};

// The header's columns by the kinds table: <prefix>_Id, _Red_Br, _Br_Dok, _Datum, _Napomena
// (the levelling's basis document for NIV), _Proknjizeno_Fin.
struct KoloneRobnog {
    // These names are only composed from the prefix and not yet known to exist. Both the header
    // read and the later marking check them against the schema before putting them into SQL.
    QString tabela, id, redBr, brDok, datum, napomena, oznaka;
};

// Builds the names by joining the kind's prefix and fixed endings, so a prefix "Abc" would give
// Abc_Id, Abc_Red_Br and Abc_Proknjizeno_Fin. For NIV the sixth name is Abc_Dok_Osnov, and as
// citajZaglavlje selects that column under the alias Napomena, the basis document travels as the
// package's note.
KoloneRobnog koloneRobnog(const VrstaZaPrenos& v) {
    const QString p = s(v.prefiks);
    return {tabela(v),
            p + s("_Id"),
            p + s("_Red_Br"),
            p + s("_Br_Dok"),
            p + s("_Datum"),
            p + (s(v.oznaka) == s("NIV") ? s("_Dok_Osnov") : s("_Napomena")),
            p + s("_Proknjizeno_Fin")};
}

// The header row as read: the number and the note are optional (the opening stock keeps
// neither), the other columns must be in the table.
struct ZaglavljeRobnog {
    int redBr = 0;
    QString brDok, napomena;
    QDateTime datum;
    int plId = 0;
    // Stays false when no row has the id, which separates a missing document from one whose values
    // are zero or empty.
    bool nadjen = false;
};

// A column of the table spelled as the schema spells it, in any letter case; empty when none.
QString kolonaUTabeli(const QStringList& kolone, const QString& ime) {
    for (const QString& k : kolone)
        if (k.compare(ime, Qt::CaseInsensitive) == 0) return k;
    // The callers test the result with isEmpty, so an optional column that is absent is left out
    // of the SELECT and not treated as an error.
    return {};
}

// Reads one header through a SELECT put together from the columns the table really has. The fixed
// aliases let the code below read the row in the same way whatever the kind's prefix is.
ZaglavljeRobnog citajZaglavlje(const KoloneRobnog& k, const QString& kod, int id) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString t = Sql::proveriTabelu(db, k.tabela);
    const QStringList kolone = Sql::kolone(db, t);
    const QString kljuc = Sql::proveriKolonu(db, t, k.id);
    const QString redBr = Sql::proveriKolonu(db, t, k.redBr);
    const QString datum = Sql::proveriKolonu(db, t, k.datum);
    const QString brDok = kolonaUTabeli(kolone, k.brDok);
    const QString napomena = kolonaUTabeli(kolone, k.napomena);
    // The partner column has no kind prefix. A table without it gives plId 0, and the document
    // then goes without a partner.
    const QString pl = kolonaUTabeli(kolone, s("Pl_Id"));
    // The opening stock only may lack its number and note.
    if (kod != s("PS")) {
        // The names come from the tolerant look-up above, so these two calls matter only for their
        // check and their results are not used.
        Sql::proveriKolonu(db, t, k.brDok);
        Sql::proveriKolonu(db, t, k.napomena);
    }
    QString sql = s("SELECT ") + Dijalekt::navedi(redBr) + s(" AS Red_Br, ") +
                  Dijalekt::navedi(datum) + s(" AS Datum");
    if (!brDok.isEmpty()) sql += s(", ") + Dijalekt::navedi(brDok) + s(" AS Br_Dok");
    if (!napomena.isEmpty()) sql += s(", ") + Dijalekt::navedi(napomena) + s(" AS Napomena");
    if (!pl.isEmpty()) sql += s(", ") + Dijalekt::navedi(pl) + s(" AS Pl_Id");
    // Table and column names cannot be bound as parameters, so they are checked and quoted, while
    // the id is bound.
    sql += s(" FROM ") + Dijalekt::navedi(t) + s(" WHERE ") + Dijalekt::navedi(kljuc) + s(" = :id");
    RecordSet rs = Sql::upit(db, sql, {{s("id"), id}});
    ZaglavljeRobnog z;
    if (rs.RecordCount() == 0) return z;
    rs.MoveFirst();
    z.nadjen = true;
    z.redBr = int(DajBrojPolja(rs.value(s("Red_Br"))));
    z.datum = rs.value(s("Datum")).toDateTime();
    // Without a number column the ordinal serves as the number, so ordinal 17 gives "17". A column
    // that exists but is empty keeps its empty text.
    z.brDok = brDok.isEmpty() ? QString::number(z.redBr) : DajTekstPolja(rs.value(s("Br_Dok")));
    z.napomena = napomena.isEmpty() ? QString() : DajTekstPolja(rs.value(s("Napomena")));
    z.plId = pl.isEmpty() ? 0 : int(DajBrojPolja(rs.value(s("Pl_Id"))));
    return z;
}

// An owner's read that gave nothing fails the document.
void procitano(bool ok, const char* gde) {
    // The exception ends in PosaljiRobniDokument's handler. The additional data is read before the
    // package is sent, so a failure here sends nothing.
    if (!ok) throw Greska(kIzvorRobnog, s(gde) + s(": dokument nije procitan."));
}

// Also moves to the first row, which the callers rely on when they read values straight after this
// test.
bool imaRed(RecordSet& r) {
    if (!r.IsOpen() || r.RecordCount() == 0) return false;
    r.MoveFirst();
    return true;
}

// The ordinal of a local stock location; 0 for none.
int redniBrojLagera(int zlgId) {
    // Locations travel as ordinals because the receiving side finds its own location by ordinal,
    // through lagerPoRednomBroju. An id below 1 gives 0 without a read, and dodatniBroj then sends
    // nothing.
    if (zlgId < 1) return 0;
    clsZLG l;
    procitano(l.PostaviSvojstva(zlgId), "clsZLG");
    return l.lngRbr;
}

// An empty value is not sent. The receiver's dodatniPrijema gives empty text for a field that is
// missing, so nothing is lost by leaving it out.
void dodatni(std::vector<DodatniPodatak>& d, const char* polje, const QString& vrednost) {
    if (!vrednost.isEmpty()) d.push_back({.polje = s(polje), .vrednost = vrednost});
}

// Zero means "none" here and is left out. The receiver reads the missing field as empty text,
// which vodeciBroj turns back into 0.
void dodatniBroj(std::vector<DodatniPodatak>& d, const char* polje, int n) {
    if (n != 0) dodatni(d, polje, QString::number(n));
}

// The kind's additional data through its owner's class.
void dodatniPodaci(const QString& kod, int id, std::vector<DodatniPodatak>& d) {
    // The field names are a contract with the receivers, which ask for the same spelling, such as
    // "Ulazni lager" or "Mag_Red_Br"; a name changed on one side alone would read as missing on
    // the other. Kinds without a branch here, such as NIV and RASH, add nothing.
    if (kod == s("OTP")) {
        clsOtpremnica o;
        o.Vidi(id);
        RecordSet& r = o.rsZJedno;
        procitano(imaRed(r), "clsOtpremnica");
        dodatniBroj(d, "Mag_Red_Br", int(DajBrojPolja(r.value(s("Mag_Red_Br")))));
        for (const char* k : {"Zo_Robu_Primio", "Zo_Broj_LK", "Zo_Broj_Vozila", "Zo_Ime_Vozaca",
                              "Zo_Mesto_Isporuke"})
            dodatni(d, k, DajTekstPolja(r.value(s(k))).trimmed());
    } else if (kod == s("INTR")) {
        clsInternoTrebovanje t;
        t.Vidi(id);
        procitano(imaRed(t.rsZJedno), "clsInternoTrebovanje");
        const Trebovanje z = t.Zaglavlje();
        // A requisition without a unit is valid, so it leaves the list unchanged instead of
        // failing.
        if (z.ojId < 1) return;
        clsOJ oj;
        procitano(oj.Vidi(z.ojId) && imaRed(oj.rsJedan), "clsOJ");
        const QString sifra = DajTekstPolja(oj.rsJedan.value(s("Oj_Sifra"))).trimmed();
        // A code that reads as the number 0 is left out, and the receiver then takes the document
        // in with unit 0.
        if (DajBrojPolja(sifra) != 0) dodatni(d, "OJ", sifra);
    } else if (kod == s("PREN")) {
        clsPrenosnica p;
        p.Vidi(id);
        RecordSet& r = p.rsZJedno;
        procitano(imaRed(r), "clsPrenosnica");
        // The row already holds both ordinals, so no location has to be loaded through
        // redniBrojLagera as in the branches below.
        dodatniBroj(d, "LagerPonor", int(DajBrojPolja(r.value(s("LagerPonor_Rbr")))));
        dodatniBroj(d, "LagerIzvor", int(DajBrojPolja(r.value(s("LagerIzvor_Rbr")))));
    } else if (kod == s("INOTP")) {
        clsInternaOtpremnica o;
        o.Vidi(id);
        procitano(imaRed(o.rsZJedno), "clsInternaOtpremnica");
        const InternaOtpremnica z = o.Zaglavlje();
        dodatniBroj(d, "Lager", redniBrojLagera(z.zlgId));
        dodatniBroj(d, "Ulazni lager", redniBrojLagera(z.zlgIdUlaz));
    } else if (kod == s("INPRI")) {
        clsInternaPrijemnica o;
        o.Vidi(id);
        procitano(imaRed(o.rsZJedno), "clsInternaPrijemnica");
        const InternaPrijemnica z = o.Zaglavlje();
        dodatniBroj(d, "Lager", redniBrojLagera(z.zlgId));
        dodatniBroj(d, "Izlazni lager", redniBrojLagera(z.zlgIdIzlaz));
    } else if (kod == s("TREB") || kod == s("PRED")) {
        // Both classes are handled through their common base, so the reading and the location
        // look-up are written once. The pointer owns the object until the branch ends.
        std::unique_ptr<DokumentTrebovanja> t;
        if (kod == s("TREB"))
            t = std::make_unique<clsTrebovanje>();
        else
            t = std::make_unique<clsPredajnica>();
        t->Vidi(id);
        procitano(imaRed(t->rsZJedno), "clsTrebovanje");
        dodatniBroj(d, "Lager", redniBrojLagera(t->Zaglavlje().zlgId));
    } else if (kod == s("PRI")) {
        clsZak z;
        procitano(z.PostaviSvojstva(id), "clsZak");
        // The owner's class gives the location's ordinal itself, so it goes out without a further
        // look-up.
        dodatniBroj(d, "Lager", z.lngZlgRedBr);
    } else if (kod == s("PS")) {
        clsZPS z;
        procitano(z.PostaviSvojstva(id, 0, 0), "clsZPS");
        dodatniBroj(d, "Lager", z.lngZlgRedBr);
    }
}

}  // namespace

// Gathers the whole package first and hands it to posaljiPaket last, so a refusal on the way
// leaves nothing half sent. Returns 0 when the kind, its document id or the header row is not
// found, -1 after a refusal or failure that was shown, and otherwise what posaljiPaket gives.
int clsPrenos::PosaljiRobniDokument(const QString& kod, int id, bool blnStavke) {
    const VrstaZaPrenos* v = vrstaZaPrenos(kod);
    if (!v) return 0;
    const int dokId = dokumentSlanja(kod);
    if (dokId < 1) return 0;
    const KoloneRobnog k = koloneRobnog(*v);
    // This wording has no number yet and serves a failure while the header is being read. Once the
    // number is known the text is replaced, and the package carries the fuller one.
    QString neuspeh = s("Dok: ") + kod + s(" br.  nije uspe{no prenet!");
    try {
        const ZaglavljeRobnog z = citajZaglavlje(k, kod, id);
        if (!z.nadjen) return 0;
        // The same trimmed text is used for the duplicate search and stored as dokBrDok. If the
        // two differed, a document sent earlier would not be found again.
        const QString broj = z.brDok.trimmed();
        neuspeh = s("Dok: ") + kod + s(" br. ") + broj + s(" nije uspe{no prenet!");
        // A partner that cannot be had there (no PIB, after the mapping's message) goes as 0.
        const int pl = z.plId > 0 ? std::max(0, partnerSlanja(z.plId)) : 0;
        // One indexed read of the transfer headers.
        const QVariant poslat = Sql::skalar(
            modBaza::cnPrenos(),
            s("SELECT Zprn_Id FROM Zag_Prenos WHERE Dok_Id = :d AND Pl_Id_Komitenta = :k AND "
              "Pj_Id_Komitenta = :j AND Zprn_Dok_Red_Br = :r AND Zprn_Dok_Br_Dok = :b"),
            {{s("d"), dokId},
             {s("k"), srv_lngPlIdKomitenta},
             {s("j"), srv_lngPjIdKomitenta},
             {s("r"), z.redBr},
             {s("b"), broj}});
        // The search matches kind, sender's partner and unit, ordinal and number, but neither date
        // nor receiving partner. The layout and business kind are compared in upper case, so their
        // letter case does not matter.
        const Sesija& ses = sesija();
        if (!poslat.isNull() && ses.strTipIR.toUpper() != s("SELVAR") &&
            ses.strVrstaDelatnosti.toUpper() != s("BREM")) {
            modOpsti::PrikaziPoruku(2, 2, kNaslovRobnog,
                                    s("Dok: ") + kod + s(" br. ") + broj + s(" je ve} prene{en!"));
            modOpsti::PrikaziGresku(kNaslovRobnog, neuspeh);
            return -1;
        }
        PaketSlanja p{.kod = kod, .id = id, .neuspeh = neuspeh, .izvor = s("PosaljiRobniDokument")};
        // A kind without booking values (the opening stock, the returns) sends none.
        const dokumenti::OpisDokumenta* opis = dokumenti::nadji(kod);
        // The order of the conditions matters: vrednostiSlanja runs only for a kind whose
        // descriptor has booking values, and its failure stops the document.
        if (opis && opis->knjizneVrednosti && !vrednostiSlanja(p, {.racun = true})) {
            modOpsti::PrikaziGresku(kNaslovRobnog, neuspeh);
            return -1;
        }
        // Without blnStavke the package goes with header, booking values and additional data but
        // no goods lines.
        if (blnStavke) {
            clsDokument d;
            if (!d.IzlistajStavkeDokumenta(kod, id)) {
                modOpsti::PrikaziGresku(kNaslovRobnog, neuspeh);
                return -1;
            }
            RecordSet& r = d.rsStavke;
            // An empty list is not an error and leaves p.roba empty. Both quantities of a line are
            // sent, and the receiver of the kind picks the one it needs.
            if (r.RecordCount() > 0)
                for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                    p.roba.push_back({.sifra = DajTekstPolja(r.value(s("Sifra"))),
                                      .kolUl = DajBrojPolja(r.value(s("Kol_Ul"))),
                                      .kolIzl = DajBrojPolja(r.value(s("Kol_Izl"))),
                                      .prosCena = DajBrojPolja(r.value(s("Pros_Cena"))),
                                      .prodCena = DajBrojPolja(r.value(s("Prod_Cena")))});
        }
        dodatniPodaci(kod, id, p.dodatni);
        // The document date also serves as the posting date, and the value date is filled with the
        // null day at midnight. The note is trimmed before it is cut, so outer spaces do not use
        // up its 100 characters.
        p.zaglavlje = {.agnId = srv_lngAgnId,
                       .plIdKomitenta = srv_lngPlIdKomitenta,
                       .pjIdKomitenta = srv_lngPjIdKomitenta,
                       .dokId = dokId,
                       .plId = pl,
                       .dokRedBr = z.redBr,
                       .dokBrDok = broj,
                       .dokDatum = z.datum,
                       .dokDatumKnjizenja = z.datum,
                       .dokDatumValute = QDateTime(modStandardneFunkcije::NultiDan(), QTime(0, 0)),
                       .napomena = z.napomena.trimmed().left(100),
                       .imaPorez = false};
        // The mark: the kind's ledger flag, by the names checked against the schema.
        p.oznaci = [k, id] {
            // Nothing is marked while the package is being built; this runs when the package's
            // oznaci is called. The names and id are captured by copy, so the function does not
            // depend on this method's locals.
            const QSqlDatabase db = modBaza::cnBaza();
            const QString t = Sql::proveriTabelu(db, k.tabela);
            const QString kljuc = Sql::proveriKolonu(db, t, k.id);
            const QString oznaka = Sql::proveriKolonu(db, t, k.oznaka);
            Sql::izvrsi(db,
                        s("UPDATE ") + Dijalekt::navedi(t) + s(" SET ") + Dijalekt::navedi(oznaka) +
                            s(" = -1 WHERE ") + Dijalekt::navedi(kljuc) + s(" = :id"),
                        {{s("id"), id}});
        };
        return posaljiPaket(p);
    } catch (const std::exception& e) {
        // The error is reported with its source first, then the user gets the text in neuspeh,
        // with the document's number if the header had been read.
        modOpsti::PrijaviGresku(e, kIzvorRobnog, s("PosaljiRobniDokument"));
        modOpsti::PrikaziGresku(kNaslovRobnog, neuspeh);
        return -1;
    }
}

void clsPrenos::registrujRobnePisce() {
    // The codes share one function without captures. It gets the kind as an argument and passes
    // that kind's own code on, so a further stock kind needs only an entry in the list.
    for (const char* kod : kRobniKodovi)
        postaviPisca(s(kod), [](clsPrenos& p, const VrstaZaPrenos& v, int id, bool stavke) {
            return p.PosaljiRobniDokument(s(v.oznaka), id, stavke);
        });
}

}  // namespace zorel
