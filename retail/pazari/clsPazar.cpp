#include "retail/pazari/clsPazar.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "retail/pazari/Pazari.h"

namespace zorel {
namespace {

const QString kIzvorPaz = QStringLiteral("BUS.Pazar");
const QString kNaslovPaz = QStringLiteral("Dnevni pazar");

// A procedure of the takings on the main connection, joining its open transaction: its output
// (its rows in `skup`); a failure reaches the caller.
QVariant pozoviPazar(const char* ime, const ListaParametara& l, RecordSet* skup = nullptr) {
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QLatin1String(ime), p);
    if (skup) *skup = p.skup();
    return p.izlaz();
}

RecordSet skupPazara(const char* ime, const ListaParametara& l) {
    RecordSet rs;
    pozoviPazar(ime, l, &rs);
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

ListaParametara kljucPazara(int pazId) { return {parametri::ceo("@PazId", pazId)}; }

QDateTime ponoc(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

void aktivnostPaz(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Pazar"), vrsta, sesija().lngKorId,
                                                            id, QString());
}

RecordSet praznaListaPazara() { return RecordSet::napravi({}); }

// A repeated ordinal refused, after the transaction: said once under the record's title.
int odbijenRedniBrojPaz() {
    modOpsti::PrikaziGresku(kNaslovPaz, RedniBroj::PorukaDuplikata());
    return 0;
}

}  // namespace

namespace Pazari {

RedniBroj::Opseg opsegRednogBroja(int godina, int pazId) {
    return {.tabela = s("Pazar"),
            .kolona = s("Paz_Red_Br"),
            .kolonaDatuma = s("Paz_Datum"),
            .godina = godina,
            .kljuc = s("Paz_Id"),
            .id = pazId,
            .uslov = s("Paz_Red_Br > 0")};
}

RecordSet lista(int zlgId, const UslovPazara& u) {
    ListaParametara l{parametri::firma(), parametri::ceo("@ZlgId", zlgId)};
    const auto id = [&](const std::optional<int>& x, const char* ime) {
        if (x) l << parametri::ceo(QLatin1Char('@') + QLatin1String(ime), *x);
    };
    id(u.zlgId, "UZlg");
    id(u.trId, "UTr");
    id(u.porId, "UPor");
    id(u.smrId, "USmr");
    id(u.nplId, "UNpl");
    id(u.pjId, "UPj");
    id(u.vpkId, "UVpk");
    if (u.dan) l << parametri::datum("@Dan", ponoc(*u.dan));
    return skupPazara("s_Pazar_Lista", l);
}

}  // namespace Pazari

clsPazar::clsPazar() : rsLista(praznaListaPazara()) {}

clsPazar::~clsPazar() { modStandardneFunkcije::ZatvoriRs(rsLista); }

bool clsPazar::PostaviInicijalneVrednosti(int /*lngZlgId*/) {
    return modOpsti::Tiho(kIzvorPaz, "PostaviInicijalneVrednosti", false, [&] {
        lngRbr = lngPredlozeniRedBr =
            modStandardneFunkcije::DajSledeciBroj(s("Pazar"), s("Paz_Red_Br"));
        datDatum = ponoc(Sat::danas());
        return true;
    });
}

bool clsPazar::PostaviSvojstva(int pazId) {
    return modOpsti::Tiho(kIzvorPaz, "PostaviSvojstva", false, [&] {
        const RecordSet rs = skupPazara("s_Pazar_Vidi", kljucPazara(pazId));
        if (rs.Eof()) return false;
        // These four are taken as they are: a Null fails the load where it stands.
        for (const char* k : {"Paz_Red_Br", "Paz_Datum", "Paz_Proknjizeno_Fin", "Smr_Id"})
            if (rs.value(QLatin1String(k)).isNull()) throw Greska(kIzvorPaz, s("PostaviSvojstva"));
        zapis::uZapis(*this, rs, Pazari::kRedPazara);
        return true;
    });
}

void clsPazar::NapuniListu(int zlgId, const UslovPazara& uslov) {
    try {
        rsLista = Pazari::lista(zlgId, uslov);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Gre{ka pri osve`avanju."));
    }
}

void clsPazar::NapuniListuZaRekapitulaciju(int zlgId, const QDate& od, const QDate& do_) {
    try {
        rsLista = skupPazara("s_Pazar_Rekapitulacija",
                             {parametri::ceo("@ZlgId", zlgId), parametri::datum("@Od", ponoc(od)),
                              parametri::datum("@Do", ponoc(do_))});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Gre{ka pri osve`avanju."));
    }
}

bool clsPazar::proveri() const {
    if (lngRbr == 0) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Redni broj je obavezan za unos!"));
        return false;
    }
    if (!datDatum.isValid() || datDatum.date() <= modStandardneFunkcije::NultiDan()) {
        modOpsti::PrikaziGresku(kNaslovPaz, s("Datum je obavezan za unos!"));
        return false;
    }
    return true;
}

// The amounts as stored: rounded to the cent.
void clsPazar::zaokruzi() {
    dblNabavnaVrednost = ZaokruziNaParno(dblNabavnaVrednost, 2);
    dblVrednost = ZaokruziNaParno(dblVrednost, 2);
}

// In the caller's transaction, with the ordinal given under the lock of the row's year: the
// collecting row of the same year is looked for and made under that lock too.
int clsPazar::dodaj(int redBr) {
    zaokruzi();
    // Written with the ordinal given and a status of 0 or less as 1 (a regular sale).
    const int bioRbr = lngRbr, bioSmr = lngSmrId;
    lngRbr = redBr;
    if (lngSmrId <= 0) lngSmrId = 1;
    ListaParametara l = dokument::parametri(*this, Pazari::kRedPazara, true);
    lngRbr = bioRbr;
    lngSmrId = bioSmr;
    l << parametri::firma();
    const int id = pozoviPazar("s_Pazar_Dodaj", l).toInt();
    if (id <= 0) throw Greska(kIzvorPaz, s("Dodaj"));
    aktivnostPaz(1, id);
    if (lngSmrId == Pazari::kStatusAvansa) return id;
    pozoviPazar(
        "s_Pazar_Zbirni_Dodaj",
        {parametri::firma(), parametri::ceo("@ZlgId", lngZlgId), parametri::ceo("@PjId", lngPjId),
         parametri::ceo("@NplId", lngNplId), parametri::ceo("@TrId", lngTrId),
         parametri::ceo("@PorId", lngPorId), parametri::datum("@Datum", datDatum)});
    return id;
}

void clsPazar::upisiNapomenu(int pazId, const std::optional<QString>& napomena) {
    if (!napomena) return;
    pozoviPazar("s_Pazar_Izmeni_Napomenu",
                {parametri::ceo("@PazId", pazId), parametri::vrednost("@Napomena", *napomena)});
}

int clsPazar::Dodaj(const std::optional<QString>& napomena) {
    if (!proveri()) return 0;
    try {
        Transakcija t;
        // Under the lock of the firm's year: a proposal another workstation took meanwhile
        // gives way to the next free ordinal, a typed one that is taken is refused.
        const bool predlog = lngPredlozeniRedBr <= 0 || lngRbr == lngPredlozeniRedBr;
        const std::optional<int> redBr = RedniBroj::UzmiIliOdbij(
            Pazari::opsegRednogBroja(datDatum.date().year()), lngRbr, predlog);
        if (!redBr) {
            t.Potvrdi();  // nothing written
            return odbijenRedniBrojPaz();
        }
        const int id = dodaj(*redBr);
        upisiNapomenu(id, napomena);
        t.Potvrdi();
        lngRbr = *redBr;
        lngPazId = id;
        return id;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPaz();
        modOpsti::PrikaziOpisGreske(e);
        return -1;
    }
}

// An ordinal kept as it stands (a repeat an older database holds among them) stays: false. One
// changed, or moved into another year, must be free in the firm's year: true, or no value when
// another row holds it.
std::optional<bool> clsPazar::pomerenRedniBroj(int pazId) const {
    const RecordSet bio = skupPazara("s_Pazar_Vidi_Elementarno", kljucPazara(pazId));
    if (bio.Eof()) return false;  // the write finds no row and says so
    using namespace modStandardneFunkcije;
    const QDateTime bioDatum = DajDatumPolja(bio.value(s("Paz_Datum")));
    const int godina = datDatum.date().year();
    if (int(DajBrojPolja(bio.value(s("Paz_Red_Br")))) == lngRbr && bioDatum.isValid() &&
        bioDatum.date().year() == godina)
        return false;
    if (!RedniBroj::UzmiIliOdbij(Pazari::opsegRednogBroja(godina, pazId), lngRbr, false))
        return std::nullopt;
    return true;
}

int clsPazar::izmeni(int pazId, bool izRacuna) {
    zaokruzi();
    const int n =
        pozoviPazar("s_Pazar_Izmeni", dokument::parametriIzmene(*this, Pazari::kRedPazara,
                                                                parametri::ceo("@PazId", pazId)))
            .toInt();
    if (n != 1) throw Greska(kIzvorPaz, s("Izmeni"));
    if (izRacuna) pozoviPazar("s_Pazar_Iz_Racuna", kljucPazara(pazId));
    aktivnostPaz(2, pazId);
    return pazId;
}

int clsPazar::Izmeni(int pazId, const std::optional<QString>& napomena) {
    if (!proveri()) return 0;
    bool odbijen = false;
    const int id = modOpsti::Tiho(kIzvorPaz, "Izmeni", -1, [&] {
        try {
            Transakcija t;
            const std::optional<bool> pomeren = pomerenRedniBroj(pazId);
            if (!pomeren) {
                t.Potvrdi();  // nothing written
                odbijen = true;
                return 0;
            }
            const int r = izmeni(pazId, false);
            // A repeat an upgrade kept, moved to a free ordinal, is one the index guards again.
            RedniBroj::OcistiPonovljene(s("Pazar"), s("Paz_Id"), r,
                                        {{*pomeren, s("Paz_Red_Br_Ponovljen")}});
            upisiNapomenu(r, napomena);
            t.Potvrdi();
            return r;
        } catch (const std::exception& e) {
            if (!RedniBroj::JeDuplikat(e)) throw;
            odbijen = true;
            return 0;
        }
    });
    return odbijen ? odbijenRedniBrojPaz() : id;
}

void clsPazar::IzmeniRedniBroj(int pazId, int rbr) {
    // The mark of a kept repeat goes with the same write (one statement a row: a renumbering
    // writes thousands), so that the index guards the new ordinal.
    const int n = pozoviPazar("s_Pazar_Izmeni_Redni_Broj",
                              {parametri::ceo("@PazId", pazId), parametri::ceo("@RedBr", rbr)})
                      .toInt();
    if (n != 1) throw Greska(kIzvorPaz, s("IzmeniRedniBroj"));
    aktivnostPaz(2, pazId);
}

void clsPazar::brisi(int pazId) {
    pozoviPazar("s_Pazar_Brisi", kljucPazara(pazId));
    aktivnostPaz(3, pazId);
}

bool clsPazar::Brisi(int pazId) {
    return modOpsti::Tiho(kIzvorPaz, "Brisi", false, [&] {
        Transakcija t;
        brisi(pazId);
        t.Potvrdi();
        return true;
    });
}

}  // namespace zorel
