#include "ledger/knjizenje/FinansijskiMotor.h"

#include "core/NaBazi.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "ledger/knjizenje/MapaKnjizenja.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/Numeracija.h"
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dokumenti/clsDokument.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace zorel::ledger::knjizenje {
namespace {

using FinansijskoKnjizenje::Zahtev;
using klasifikacija::ceo;
using klasifikacija::logicki;
using klasifikacija::tekst;

const QString kIzvorFinansijskiMotor = QStringLiteral("BUS.Dokument");

// A member of another class failed and has reported it already (itself or through DBAccess):
// the posting only unwinds.
struct Prekid {};

Greska greska(const QString& opis) { return Greska(kIzvorFinansijskiMotor, opis); }

int brojFinansijskiMotor(const RecordSet& rs, int i) {
    return i < 0 ? 0 : int(modStandardneFunkcije::DajBrojPolja(rs.value(i)));
}
bool istina(const RecordSet& rs, int i) {
    return i >= 0 && modStandardneFunkcije::DajBrojPolja(rs.value(i)) != 0;
}

QDateTime iliDanas(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime(Sat::danas(), QTime(0, 0));
}

// ---- reading

Vrednost uMotor(const dokumenti::KnjiznaVrednost& r) {
    return {.element = r.element,
            .iznos = r.vrednost,
            .plId = r.plId,
            .flId = r.flId,
            .ojId = r.ojId,
            .turId = r.turId,
            .trId = r.trId,
            .porId = r.porId,
            .zlgId = r.zlgId,
            .tracId = r.tracId,
            .vbpId = r.vbpId,
            .robId = r.robId,
            .konId = r.konId,
            .konIdUpotreba = r.konIdUpotreba,
            .lager = r.lager};
}

// The document's values, or why it is not booked: its own refusal, or no amount of a cent.
struct Citanje {
    std::vector<Vrednost> vrednosti;
    QString odbijanje;  // empty: the values are booked
};

// The document's booking values from its descriptor, called directly; a code without them is
// asked through the catalogue by the procedure's name (which reports it missing). A refusal
// that the values raise is the document's answer, not a failure: their procedure ends as read.
Citanje citajVrednosti(const QString& kod, int id) {
    const QString ime = KnjizneVrednosti::imeProcedure(kod);
    if (ime.isEmpty()) throw greska(QStringLiteral("Neispravna oznaka dokumenta: ") + kod);
    Citanje c;
    std::optional<dokumenti::VrednostiDokumenta> redovi;
    if (KnjizneVrednosti::jeRegistrovan(kod)) {
        const dokumenti::IzvorKnjiznihVrednosti izvor = dokumenti::nadji(kod)->knjizneVrednosti;
        dokumenti::VrednostiDokumenta procitano;
        if (DBAccess::PozoviKaoProceduru(ime, [&](const QSqlDatabase& db) {
                try {
                    procitano = izvor(db, id);
                } catch (const KnjizneVrednosti::Odbijanje& o) {
                    c.odbijanje = o.opis();
                }
            }))
            redovi = std::move(procitano);
    } else {
        RecordSet rs = DBAccess().RunSPReturnRS(ime, {tekst("@DokOznaka", 5, kod), ceo("@Id", id)});
        if (rs.IsOpen()) redovi = dokumenti::izSkupa(std::move(rs));
    }
    if (!redovi) throw Prekid{};  // reported already
    if (c.odbijanje.isEmpty() && !KnjizneVrednosti::imaIznos(*redovi))
        c.odbijanje = QStringLiteral("Dokument nema iznosa za knji`enje.");
    c.vrednosti.reserve(redovi->size());
    for (const dokumenti::KnjiznaVrednost& r : *redovi) c.vrednosti.push_back(uMotor(r));
    return c;
}

struct Tip {
    int dokId = 0;  // below 1: the code has no type
    QString naziv;
    QString tabela;
};

Tip citajTip(const QString& kod) {
    DBAccess dba;
    const RecordSet rs = dba.RunSPReturnRS(QStringLiteral("s_Dokument_Tip_Za_Knjizenje"),
                                           {tekst("@Oznaka", 5, kod)});
    if (!rs.IsOpen()) throw Prekid{};  // DBAccess reported it
    Tip t;
    t.dokId = -1;
    if (rs.Eof()) return t;
    t.dokId = brojFinansijskiMotor(rs, 0);
    t.naziv = rs.value(1).toString();
    t.tabela = rs.value(2).toString().trimmed();
    return t;
}

// An account linked to a line's account: the line repeated on it, on the same side or the other.
struct Vezani {
    int konId = 0;
    bool istaStrana = false;
};

// The type of the code and the active firm's scheme of it.
struct Sema {
    Tip tip;
    int zhId = 0;
    std::optional<std::vector<LinijaSheme>> linije;  // none: the type has no scheme
    // The linked accounts of every account of the lines; an account without any has none.
    QHash<int, std::vector<Vezani>> vezana;
};

// The partners whose flags a posting of these values may need (a partner's line of a zero
// amount is skipped before its flag is read), the first kPartneraUnapred of them. PostgreSQL
// only, where their reads go ahead (SQLite's cost no round trip).
std::vector<int> partneriVrednosti(const std::vector<Vrednost>& vrednosti) {
    std::vector<int> r;
    if (Dijalekt::motor(modBaza::cnBaza()) != Dijalekt::Motor::PostgreSQL) return r;
    for (const Vrednost& v : vrednosti)
        if (v.plId > 0 && v.iznos != 0 && std::find(r.begin(), r.end(), v.plId) == r.end()) {
            r.push_back(v.plId);
            if (int(r.size()) == kPartneraUnapred) break;
        }
    return r;
}

// The related-party flag of a partner; none when the partner does not exist. An empty flag is
// "not related".
std::optional<bool> citajPovezanoPL(int plId) {
    DBAccess dba;
    const RecordSet rs =
        dba.RunSPReturnRS(QStringLiteral("s_Pravna_Lica_Povezano_PL"), {ceo("@PlId", plId)});
    if (!rs.IsOpen()) throw Prekid{};  // DBAccess reported it
    if (rs.Eof()) return std::nullopt;
    const QVariant v = rs.value(0);
    if (!v.isValid() || v.isNull()) return false;
    return modStandardneFunkcije::DajBrojPolja(v) != 0;
}

// The type, its scheme header and lines with their accounts' linked accounts, in one read.
Sema citajSemu(const QString& kod) {
    DBAccess dba;
    RecordSet s = dba.RunSPReturnRS(QStringLiteral("s_Sema_Za_Knjizenje"),
                                    {tekst("@Oznaka", 5, kod), ceo("@KomId", sesija().lngKomId)});
    if (!s.IsOpen()) throw Prekid{};  // DBAccess reported it
    Sema r;
    r.tip.dokId = -1;
    s.MoveFirst();
    if (s.Eof()) return r;
    r.tip.dokId = brojFinansijskiMotor(s, 0);
    r.tip.naziv = s.value(1).toString();
    r.tip.tabela = s.value(2).toString().trimmed();
    r.zhId = brojFinansijskiMotor(s, 3);
    if (r.tip.dokId <= 0 || r.zhId <= 0) return r;
    std::vector<LinijaSheme>& linije = r.linije.emplace();
    int prethodna = 0;          // the line of the previous row
    bool vezanaLinije = false;  // whether this line's rows give its account's linked accounts
    for (; !s.Eof(); s.MoveNext()) {
        const QVariant sh = s.value(4);
        if (!sh.isValid() || sh.isNull()) continue;  // a header without lines
        const int shId = brojFinansijskiMotor(s, 4);
        if (shId == prethodna) {
            if (vezanaLinije)
                r.vezana[linije.back().konId].push_back(
                    {brojFinansijskiMotor(s, 19), istina(s, 20)});
            continue;
        }
        prethodna = shId;
        LinijaSheme l;
        l.keNaziv = s.value(5).toString();
        l.konId = brojFinansijskiMotor(s, 6);
        l.dugovna = istina(s, 7);
        l.potrazna = istina(s, 8);
        l.predznak = s.value(9).toString().trimmed();
        l.pl = istina(s, 10);
        l.povezanoPL = istina(s, 11);
        l.turId = brojFinansijskiMotor(s, 12);
        l.trId = brojFinansijskiMotor(s, 13);
        l.porId = brojFinansijskiMotor(s, 14);
        l.zlgId = brojFinansijskiMotor(s, 15);
        l.tracId = brojFinansijskiMotor(s, 16);
        l.vbpId = brojFinansijskiMotor(s, 17);
        l.robId = brojFinansijskiMotor(s, 18);
        // An account of several lines takes its linked accounts from its first line's rows.
        vezanaLinije = !r.vezana.contains(l.konId);
        if (vezanaLinije) {
            std::vector<Vezani>& v = r.vezana[l.konId];
            const QVariant vez = s.value(19);
            if (vez.isValid() && !vez.isNull())
                v.push_back({brojFinansijskiMotor(s, 19), istina(s, 20)});
        }
        linije.push_back(std::move(l));
    }
    return r;
}

// ---- the header flag

// The map's entry for the code, checked against the caller's column names and, when given, the
// Dokument row's header table; the table and columns must exist on db.
MapaKnjizenja::Zaglavlje proveriZaglavlje(const QSqlDatabase& db, const Zahtev& z) {
    const auto m = MapaKnjizenja::nadji(z.strDokOznaka);
    if (!m)
        throw greska(QStringLiteral("Dokument ") + z.strDokOznaka.trimmed() +
                     QStringLiteral(" se ne knji`i."));
    if (z.strId.trimmed().compare(m->kljuc, Qt::CaseInsensitive) != 0 ||
        z.strProknjizenoPolje.trimmed().compare(m->proknjizeno, Qt::CaseInsensitive) != 0)
        throw greska(QStringLiteral("Kolone zaglavlja ne odgovaraju dokumentu ") +
                     z.strDokOznaka.trimmed() + QStringLiteral("."));
    Sql::proveriKolonu(db, m->tabela, m->kljuc);
    Sql::proveriKolonu(db, m->tabela, m->proknjizeno);
    return *m;
}

void proveriTabeluTipa(const MapaKnjizenja::Zaglavlje& m, const Tip& t, const QString& kod) {
    if (t.dokId > 0 && t.tabela.compare(m.tabela, Qt::CaseInsensitive) != 0)
        throw greska(QStringLiteral("Tabela dokumenta ") + kod.trimmed() +
                     QStringLiteral(" ne odgovara: ") + t.tabela);
}

// Writes the flag only where it differs, under the row's lock: false when the document already
// had it (another workstation posted or unposted it since the caller read it). numeracija: a
// changed flag also takes the lock of the current year's voucher numbers, in the same statement.
bool postaviZastavicu(const Zahtev& z, bool vrednost, bool numeracija = false) {
    DBAccess dba;
    return dba.RunSPReturnInt(
               QStringLiteral("s_Dokument_Fin_Zastavica_Postavi"),
               {tekst("@DokOznaka", 5, z.strDokOznaka), ceo("@Id", z.lngId),
                logicki("@Vrednost", vrednost), logicki("@ZakljucajNumeraciju", numeracija)}) > 0;
}

// A document that is not booked as it stands: no voucher, no flag.
void neKnjizi(const QString& razlog) {
    modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Knji`enje"), razlog);
}

void odbijeno(bool knjizenje) {
    modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Knji`enje"),
                            knjizenje ? QStringLiteral("Dokument je ve} proknji`en")
                                      : QStringLiteral("Dokument nije proknji`en"));
}

// The lines a posting added to a voucher it did not make carry the document, so that its
// unposting takes back exactly them.
void oznaciStavke(int dokId, int lngId, const std::vector<int>& stavke) {
    if (stavke.empty()) return;
    QStringList ids;
    ids.reserve(qsizetype(stavke.size()));
    for (int id : stavke) ids << QString::number(id);
    const QString spisak = ids.join(QLatin1Char(','));
    DBAccess dba;
    if (!dba.RunSP(QStringLiteral("s_Stv_Kn_Dokument_Postavi"),
                   {ceo("@DokId", dokId), ceo("@DokIdent", lngId),
                    tekst("@SknIds", int(spisak.size()), spisak)}))
        throw Prekid{};
}

// Debit and credit of the voucher after the posting, each rounded to 2 decimals; a difference is
// told at once (the posting stands).
struct Ravnoteza {
    int redBr = 0;
    double duguje = 0, potrazuje = 0;
    bool uRavnotezi() const { return duguje == potrazuje; }
};

Ravnoteza citajRavnotezu(int zknId) {
    clsZKN_BUS zkn;
    if (!zkn.Vidi(zknId) || !zkn.rsJedan.IsOpen()) throw Prekid{};
    Ravnoteza r;
    RecordSet& rs = zkn.rsJedan;
    if (rs.Eof()) return r;
    r.redBr = brojFinansijskiMotor(rs, rs.indeksPolja(QStringLiteral("Zkn_Red_Br")));
    r.duguje = ZaokruziNaParno(
        modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Zkn_Duguje"))), 2);
    r.potrazuje = ZaokruziNaParno(
        modStandardneFunkcije::DajBrojPolja(rs.value(QStringLiteral("Zkn_Potrazuje"))), 2);
    return r;
}

void javiNeravnotezu(const Ravnoteza& r) {
    if (r.uRavnotezi()) return;
    modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Knji`enje"),
                            QStringLiteral("Nalog br. ") + QString::number(r.redBr) +
                                QStringLiteral(" nije u ravnote`i: duguje ") +
                                QString::number(r.duguje, 'f', 2) + QStringLiteral(", potra`uje ") +
                                QString::number(r.potrazuje, 'f', 2) + QStringLiteral("."));
}

// ---- the walk

class Knjizenje {
  public:
    // nov: the voucher was made by this posting in its transaction, so no one else adds lines
    // to it and its ordinals are counted here.
    Knjizenje(const QString& dokOznaka, const QString& sufiks, int zknId, bool nov)
        : dokOznaka_(dokOznaka), sufiks_(sufiks.trimmed()), zknId_(zknId), nov_(nov) {}

    std::vector<int> dodateStavke;

    // The linked accounts the scheme's read gave; any other account's are read when needed.
    void postaviVezana(const QHash<int, std::vector<Vezani>>& vezana) { vezana_ = vezana; }

    void linija(const LinijaSheme& l, const std::vector<Vrednost>& vrednosti) {
        const int sufiksKonto = (!sufiks_.isEmpty() && l.trId != 0) ? sufiksniKonto(l.konId) : 0;
        const double znak = l.predznak == QLatin1String("-") ? -1.0 : 1.0;
        double suma = 0;
        int pl = 0, fl = 0, oj = 0;  // of the last value row read
        for (const Vrednost& v : vrednosti) {
            if (!pripada(l, v, dokOznaka_)) continue;
            pl = v.plId;
            fl = v.flId;
            oj = v.ojId;
            if (v.plId > 0 && l.pl) {
                if (v.iznos == 0) continue;
                const std::optional<bool> povezano = povezanoPL(v.plId);
                // A partner whose flag differs (or who does not exist) is posted nowhere.
                if (!povezano || *povezano != l.povezanoPL) continue;
                const double iznos = znak * ZaokruziNaParno(v.iznos, 2);
                stavka(l.konId, v.plId, 0, 0, l.dugovna ? iznos : 0, l.potrazna ? iznos : 0);
            } else if (v.plId <= 0 && l.pl && v.flId > 0) {
                if (v.iznos == 0) continue;
                const double iznos = znak * ZaokruziNaParno(v.iznos, 2);
                stavka(l.konId, 0, v.flId, 0, l.dugovna ? iznos : 0, l.potrazna ? iznos : 0);
            } else {
                suma += v.iznos;
            }
        }
        suma = znak * ZaokruziNaParno(suma, 2);
        if (suma == 0) return;
        stavka(sufiksKonto > 0 ? sufiksKonto : l.konId, l.pl ? pl : 0, l.pl ? fl : 0, oj,
               l.dugovna ? suma : 0, l.potrazna ? suma : 0);
        // The linked accounts follow the scheme account, also when the suffix account took the
        // line.
        for (const Vezani& vk : vezana(l.konId))
            stavka(vk.konId, 0, 0, 0, vk.istaStrana == l.dugovna ? suma : 0,
                   vk.istaStrana == l.potrazna ? suma : 0);
    }

    // Writes the lines the walk made; the ids of those added to a voucher it did not make to
    // dodateStavke (a new voucher's lines need not be waited for).
    void upisi() {
        if (nove_.empty()) return;
        if (nov_) {
            if (!skn_.UpisiSve(zknId_, nove_)) throw Prekid{};  // reported by the line class
        } else {
            const QList<int> ids = skn_.DodajSve(zknId_, nove_);
            if (ids.isEmpty()) throw Prekid{};  // the line class reported it; the posting stops
            dodateStavke.insert(dodateStavke.end(), ids.begin(), ids.end());
        }
        for (const clsSKN::NovaStavka& st : nove_) {
            duguje_ += st.duguje;
            potrazuje_ += st.potrazuje;
        }
        nove_.clear();
    }

    // The totals of the lines written, summed in their order as the voucher's read sums them.
    double duguje() const { return duguje_; }
    double potrazuje() const { return potrazuje_; }

    // The simpler posting's line.
    void linijaStara(const LinijaSheme& l, const std::vector<Vrednost>& vrednosti) {
        const bool roba = l.keNaziv.startsWith(QLatin1String("ROBA"));
        for (const Vrednost& v : vrednosti) {
            const int pl = l.pl ? v.plId : 0;
            const double iznos = ZaokruziNaParno(v.iznos, 2);
            if (!roba) {
                if (v.element.compare(l.keNaziv, Qt::CaseInsensitive) != 0) continue;
                // Only the first matching row counts, and only a positive amount.
                if (v.iznos > 0) {
                    stavka(v.konId > 0 ? v.konId : l.konId, pl, 0, 0, l.dugovna ? iznos : 0,
                           l.potrazna ? iznos : 0);
                    for (const Vezani& vk : vezana(l.konId))
                        stavka(vk.konId, 0, 0, 0, l.dugovna ? iznos : 0, l.potrazna ? iznos : 0);
                }
                return;
            }
            if (!v.element.startsWith(l.keNaziv) || !(v.konIdUpotreba > 0 || v.lager)) continue;
            const int kon = v.lager ? v.konId : v.konIdUpotreba;
            stavka(kon, pl, 0, 0, l.dugovna ? iznos : 0, l.potrazna ? iznos : 0);
            for (const Vezani& vk : vezana(kon))
                stavka(vk.konId, 0, 0, 0, l.dugovna ? iznos : 0, l.potrazna ? iznos : 0);
        }
    }

  private:
    // The line waits for upisi, which writes the voucher's lines together.
    void stavka(int konId, int plId, int flId, int ojId, double duguje, double potrazuje) {
        nove_.push_back(
            {konId, plId, flId, ojId, duguje, potrazuje, nov_ ? int(nove_.size()) + 1 : 0});
    }

    int sufiksniKonto(int konId) {
        auto it = sufiksi_.constFind(konId);
        if (it != sufiksi_.constEnd()) return *it;
        int id = 0;
        if (!konta_.Vidi(konId) || !konta_.rsJedno.IsOpen()) throw Prekid{};
        if (!konta_.rsJedno.Eof()) {
            const QString konto =
                konta_.rsJedno.value(QStringLiteral("Kon_Konto")).toString().trimmed();
            id = konta_.DajId(konto + sufiks_);
            if (id == 0) throw Prekid{};
            if (id < 0) id = 0;
        }
        sufiksi_.insert(konId, id);
        return id;
    }

    const std::vector<Vezani>& vezana(int konId) {
        auto it = vezana_.find(konId);
        if (it != vezana_.end()) return *it;
        if (!konta_.IzlistajVezanaKonta(konId) || !konta_.rsLista.IsOpen()) throw Prekid{};
        std::vector<Vezani> l;
        RecordSet& rs = konta_.rsLista;
        const int v = rs.indeksPolja(QStringLiteral("Kon_Id_Vezan")),
                  i = rs.indeksPolja(QStringLiteral("Vk_Ista_Strana"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l.push_back({brojFinansijskiMotor(rs, v), istina(rs, i)});
        return *vezana_.insert(konId, std::move(l));
    }

    std::optional<bool> povezanoPL(int plId) {
        auto it = partneri_.constFind(plId);
        if (it != partneri_.constEnd()) return *it;
        const std::optional<bool> f = citajPovezanoPL(plId);
        partneri_.insert(plId, f);
        return f;
    }

    QString dokOznaka_;
    QString sufiks_;
    int zknId_;
    bool nov_;
    std::vector<clsSKN::NovaStavka> nove_;  // lines not yet written
    double duguje_ = 0, potrazuje_ = 0;
    clsSKN skn_;
    clsKonta konta_;
    QHash<int, int> sufiksi_;
    QHash<int, std::vector<Vezani>> vezana_;
    QHash<int, std::optional<bool>> partneri_;
};

// ---- the home database

// cnBaza answers on the sign-in database for the guard's lifetime: its own connection, opened
// once, so the connection in use stays open with its transaction; strKonekcija names the
// sign-in database meanwhile and is restored on every path.
class NaPocetnojBazi : public NaBazi {
  public:
    NaPocetnojBazi()
        : NaBazi(QLatin1String(modBaza::kCnPocetna), sesija().strKonekcijaPocetna,
                 kIzvorFinansijskiMotor,
                 QStringLiteral("Veza sa po~etnom bazom nije uspostavljena.")) {}
};

// A transaction on the sign-in database that ends with the one in progress on the database in
// use: committed just before it, rolled back with it; when the commit there fails after this
// one went in, `ponisti` takes the work back.
void uJedinici(const QSqlDatabase& uUpotrebi, std::function<void()> ponisti) {
    struct Kuca {
        std::optional<Transakcija> t;
        bool potvrdjena = false;
    };
    auto kuca = std::make_shared<Kuca>();
    {
        NaPocetnojBazi g;
        kuca->t.emplace(modBaza::cnBaza());
    }
    Transakcija::predPotvrdom(uUpotrebi, [kuca] {
        kuca->t->Potvrdi();
        kuca->potvrdjena = true;
    });
    Transakcija::posleOdbacivanja(uUpotrebi, [kuca, ponisti = std::move(ponisti)] {
        if (kuca->potvrdjena)
            ponisti();
        else
            kuca->t.reset();
    });
}

bool naDrugojBazi() {
    const Sesija& s = sesija();
    return !s.strKonekcijaPocetna.isEmpty() && s.strKonekcija != s.strKonekcijaPocetna;
}

// ---- steps

struct Nalog {
    int zknId = 0;  // 0: nothing written (no scheme, or the document was posted already)
    QString dokNaziv;
    std::vector<int> dodateStavke;
    Ravnoteza ravnoteza;
};

// Steps 4 and 5: the type and its scheme, checked against the map; read only.
Sema citajTipISemu(const Zahtev& z, const MapaKnjizenja::Zaglavlje& m) {
    Sema s = citajSemu(z.strDokOznaka);
    if (s.linije) proveriTabeluTipa(m, s.tip, z.strDokOznaka);
    return s;
}

void bezSeme() {
    modOpsti::PrikaziPoruku(4, 4, QStringLiteral("Knji`enje"),
                            QStringLiteral("[ema knji`enja nije definisana."));
}

// Steps 6 to 8 on cnBaza, inside the caller's transaction; zakljucano: the flag's statement took
// the year's numbering lock.
Nalog napraviNalog(const Zahtev& z, const Sema& s, const std::vector<Vrednost>& vrednosti,
                   const QDateTime& datum, const QDateTime& datumKnjizenja, bool zakljucano) {
    Nalog n;
    n.dokNaziv = s.tip.naziv;
    n.zknId = z.lngZknId;
    // The partners' flags the walk reads go to the server with the next statement waited for:
    // the new voucher's header, or the walk's first read.
    Sql::unapred(modBaza::cnBaza(), [&] {
        for (int pl : partneriVrednosti(vrednosti)) citajPovezanoPL(pl);
    });
    if (n.zknId <= 0) {
        // Numbered in the statement that adds it, under the year's lock.
        clsZKN_BUS zkn;
        n.zknId = zkn.DodajSledeci(s.tip.dokId, z.strBrDok, datum, datumKnjizenja, z.strOpis,
                                   z.lngId, 0, zakljucano);
        if (n.zknId <= 0) throw Prekid{};
    }
    Knjizenje k(z.strDokOznaka, z.strSufiks, n.zknId, z.lngZknId <= 0);
    k.postaviVezana(s.vezana);
    for (const LinijaSheme& l : *s.linije) k.linija(l, vrednosti);
    k.upisi();
    n.dodateStavke = std::move(k.dodateStavke);
    if (z.lngZknId > 0) {
        oznaciStavke(s.tip.dokId, z.lngId, n.dodateStavke);
        n.ravnoteza = citajRavnotezu(n.zknId);
    } else {
        // A voucher this posting made holds only the lines just written; its ordinal is read
        // only for the message of one that does not balance.
        n.ravnoteza = {.duguje = ZaokruziNaParno(k.duguje(), 2),
                       .potrazuje = ZaokruziNaParno(k.potrazuje(), 2)};
        if (!n.ravnoteza.uRavnotezi()) n.ravnoteza.redBr = citajRavnotezu(n.zknId).redBr;
    }
    return n;
}

// Takes back a committed voucher in the home database: the new voucher, or the lines added to a
// given one.
void ponistiNalog(const Zahtev& z, const Nalog& n) {
    NaPocetnojBazi g;
    Transakcija t;
    if (z.lngZknId <= 0) {
        clsZKN_BUS zkn;
        if (!zkn.Brisi(n.zknId)) throw greska(QStringLiteral("clsZKN_BUS.Brisi"));
    } else {
        clsSKN skn;
        for (int id : n.dodateStavke)
            if (!skn.Brisi(id)) throw greska(QStringLiteral("clsSKN.Brisi"));
    }
    t.Potvrdi();
}

int obrisiNaloge(int dokId, int lngId) {
    if (dokId <= 0) return 0;
    DBAccess dba;
    return dba.RunSPReturnInt(QStringLiteral("s_Zag_Kn_Brisi_Po_Dokumentu"),
                              {ceo("@DokId", dokId), ceo("@DokIdent", lngId), parametri::firma()});
}

}  // namespace

bool pripada(const LinijaSheme& l, const Vrednost& v, const QString& dokOznaka) {
    if (v.element.compare(l.keNaziv, Qt::CaseInsensitive) != 0) return false;
    if (l.turId != 0 && l.keNaziv == QLatin1String("VREDNOST - TROSAK") && v.turId != l.turId)
        return false;
    if (l.trId != 0 && v.trId != l.trId) return false;
    if (l.porId != 0 && v.porId != l.porId) return false;
    if (l.zlgId != 0 && v.zlgId != l.zlgId) return false;
    if (l.tracId != 0 && v.tracId != l.tracId) return false;
    if (l.vbpId != 0 && l.keNaziv == QLatin1String("VREDNOST PROMENE") &&
        dokOznaka == QLatin1String("B") && v.vbpId != l.vbpId)
        return false;
    if (l.robId != 0 && v.robId != l.robId) return false;
    return true;
}

int Proknjizi(const Zahtev& z, FinansijskoKnjizenje::Odluka& odluka) {
    try {
        const QDateTime datum = iliDanas(z.dtDatum);
        const QDateTime datumKnjizenja =
            z.dtDatumKnjizenja.isValid() && z.dtDatumKnjizenja.date() > QDate(1899, 12, 30)
                ? z.dtDatumKnjizenja
                : datum;
        // The header flag is checked where it will be set, before anything is written.
        const MapaKnjizenja::Zaglavlje m = proveriZaglavlje(modBaza::cnBaza(), z);

        if (!naDrugojBazi()) {
            Nalog n;
            bool sema = true, slobodan = true;
            QString odbijanje;
            {
                Transakcija t(Transakcija::SaPrvomNaredbom{});
                // The flag first, under the row's lock: a second workstation posting the same
                // document waits here and is refused. Nothing is written before it.
                // A new voucher's numbering lock comes with the flag's, in its statement; the
                // scheme's read, the values' and a new voucher's id first go to the server with
                // it.
                const bool nov = z.lngZknId <= 0;
                Sql::unapred(modBaza::cnBaza(), [&] {
                    citajSemu(z.strDokOznaka);
                    citajVrednosti(z.strDokOznaka, z.lngId);
                    if (nov) NumeracijaNaloga::SledeciIdNaloga(modBaza::cnBaza());
                });
                slobodan = postaviZastavicu(z, true, nov);
                const Sema s = citajTipISemu(z, m);
                sema = s.linije.has_value();
                Citanje c;
                if (slobodan) {
                    c = citajVrednosti(z.strDokOznaka, z.lngId);
                    odbijanje = c.odbijanje;
                }
                // A document refused, or without a scheme, gets its flag back: nothing is left
                // written.
                if (slobodan && (!sema || !odbijanje.isEmpty())) {
                    postaviZastavicu(z, false);
                    slobodan = false;
                }
                if (slobodan) n = napraviNalog(z, s, c.vrednosti, datum, datumKnjizenja, nov);
                t.Potvrdi();  // when refused nothing was written; a caller's transaction stays
                              // usable
            }
            if (!odbijanje.isEmpty()) {
                neKnjizi(odbijanje);
                return 0;
            }
            if (!sema) bezSeme();
            if (!slobodan) {
                if (sema) odbijeno(true);
                return 0;
            }
            javiNeravnotezu(n.ravnoteza);
            if (z.blnOtvoriti)
                odluka = {.naslov = n.dokNaziv, .zknId = n.zknId, .zatvoriOtvoreni = true};
            return n.zknId;
        }

        // The flag in the database in use and the voucher in the sign-in database go in as one
        // unit: the voucher's transaction commits just before the one that holds the flag (a
        // caller's, when one is open), and is rolled back with it.
        Nalog n;
        bool sema = true, slobodan = true;
        QString odbijanje;
        {
            Transakcija t(Transakcija::SaPrvomNaredbom{});
            const QSqlDatabase uUpotrebi = modBaza::cnBaza();
            const Citanje c = citajVrednosti(z.strDokOznaka, z.lngId);
            odbijanje = c.odbijanje;
            Sema s;
            if (odbijanje.isEmpty()) {
                NaPocetnojBazi g;
                s = citajTipISemu(z, m);
            }
            sema = s.linije.has_value();
            slobodan = odbijanje.isEmpty() && sema && postaviZastavicu(z, true);
            if (slobodan) {
                auto nalog = std::make_shared<Nalog>();
                uJedinici(uUpotrebi, [z, nalog] {
                    if (nalog->zknId > 0) ponistiNalog(z, *nalog);
                });
                NaPocetnojBazi g;
                *nalog = napraviNalog(z, s, c.vrednosti, datum, datumKnjizenja, false);
                n = *nalog;
            }
            t.Potvrdi();
        }
        if (!odbijanje.isEmpty()) {
            neKnjizi(odbijanje);
            return 0;
        }
        if (!sema) bezSeme();
        if (!slobodan) {
            if (sema) odbijeno(true);
            return 0;
        }
        javiNeravnotezu(n.ravnoteza);
        return n.zknId;
    } catch (const Prekid&) {
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFinansijskiMotor,
                                QStringLiteral("Proknjizi_U_Finansijsko"));
        return 0;
    }
}

bool Rasknjizi(const Zahtev& z, FinansijskoKnjizenje::Odluka& odluka) {
    try {
        const MapaKnjizenja::Zaglavlje m = proveriZaglavlje(modBaza::cnBaza(), z);
        if (!naDrugojBazi()) {
            bool bioProknjizen = false;
            {
                Transakcija t(Transakcija::SaPrvomNaredbom{});
                // The type's read goes to the server with the flag; a type whose table does
                // not match leaves nothing, as the transaction does not commit.
                Sql::unapred(modBaza::cnBaza(), [&] { citajTip(z.strDokOznaka); });
                bioProknjizen = postaviZastavicu(z, false);
                const Tip tip = citajTip(z.strDokOznaka);
                proveriTabeluTipa(m, tip, z.strDokOznaka);
                if (bioProknjizen) obrisiNaloge(tip.dokId, z.lngId);
                t.Potvrdi();
            }
            if (!bioProknjizen) {
                odbijeno(false);
                return false;
            }
        } else {
            // Mirrors the posting: the flag and the deletion of the vouchers in the sign-in
            // database as one unit.
            Transakcija t(Transakcija::SaPrvomNaredbom{});
            const QSqlDatabase uUpotrebi = modBaza::cnBaza();
            proveriTabeluTipa(m, citajTip(z.strDokOznaka), z.strDokOznaka);
            if (!postaviZastavicu(z, false)) {
                t.Potvrdi();
                odbijeno(false);
                return false;
            }
            uJedinici(uUpotrebi, [] {});
            {
                NaPocetnojBazi g;
                obrisiNaloge(citajTip(z.strDokOznaka).dokId, z.lngId);
            }
            t.Potvrdi();
        }
        odluka.zatvoriNaloge = true;
        return true;
    } catch (const Prekid&) {
        return false;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFinansijskiMotor,
                                QStringLiteral("Rasknjizi_Iz_Finansijskog"));
        return false;
    }
}

bool ProknjiziStari(const Zahtev& z, FinansijskoKnjizenje::Odluka& odluka) {
    int zknId = 0;
    QString naslov;
    Ravnoteza ravnoteza;
    try {
        const QDateTime datum = iliDanas(z.dtDatum);
        const MapaKnjizenja::Zaglavlje m = proveriZaglavlje(modBaza::cnBaza(), z);
        const Citanje c = citajVrednosti(z.strDokOznaka, z.lngId);
        if (!c.odbijanje.isEmpty()) {
            neKnjizi(c.odbijanje);
            return false;
        }
        const std::vector<Vrednost>& vrednosti = c.vrednosti;
        Transakcija t(Transakcija::SaPrvomNaredbom{});
        const Sema sema = citajSemu(z.strDokOznaka);
        const Tip& tip = sema.tip;
        naslov = tip.naziv;
        const auto& linije = sema.linije;
        if (!linije) {  // silently, as the error hook of this posting does
            t.Potvrdi();
            return false;
        }
        proveriTabeluTipa(m, tip, z.strDokOznaka);
        if (!postaviZastavicu(z, true)) {
            t.Potvrdi();  // nothing written
            odbijeno(true);
            return false;
        }
        const int redBr = NumeracijaNaloga::SledeciRedniBroj(NumeracijaNaloga::Opseg::SviNalozi);
        clsZKN_BUS zkn;
        zknId = zkn.Dodaj(tip.dokId, redBr, z.strBrDok, datum, datum, QString(), 0, 0);
        if (zknId <= 0) throw Prekid{};
        Knjizenje k(z.strDokOznaka, QString(), zknId, true);
        for (const LinijaSheme& l : *linije) k.linijaStara(l, vrednosti);
        k.upisi();
        ravnoteza = citajRavnotezu(zknId);
        t.Potvrdi();
    } catch (const std::exception&) {
        return false;
    } catch (const Prekid&) {
        return false;
    }
    javiNeravnotezu(ravnoteza);
    odluka = {.naslov = naslov, .zknId = zknId};
    return true;
}

}  // namespace zorel::ledger::knjizenje
