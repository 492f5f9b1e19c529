#include "finance/kartice/ListaKartice.h"

#include "data/Dijalekt.h"
#include "data/Poruke.h"
#include "data/Veze.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/RedSkupa.h"
#include "finance/kartice/VezeKartice.h"

#include <QHash>
#include <QStringBuilder>

#include <algorithm>
#include <limits>
#include "data/Tekst.h"

namespace zorel::ListaKartice {
namespace {

// A field of a link's row, read in place; Null for a column the links lack.
const QVariant& na(const QList<QVariant>& red, int i) {
    static const QVariant prazno;
    return i < 0 ? prazno : red[i];
}
// A card's notes name few distinct days, each many times: each is written once.
QString datumListaKartice(const QVariant& v) {
    thread_local QHash<qint64, QString> dani;
    if (v.isNull()) return {};
    const QDate d = v.toDateTime().date();
    const qint64 kljuc = d.toJulianDay();
    if (const auto it = dani.constFind(kljuc); it != dani.constEnd()) return *it;
    if (dani.size() > 4096) dani.clear();
    return *dani.insert(kljuc, d.toString(s("dd.MM.yyyy")));
}

struct Dokument {
    const char* id;     // the link's column naming the document
    const char* tekst;  // the note's beginning
    const char* redBr;  // the document's ordinal
    const char* datum;  // and date
    const char* brDok;  // a second number after ", br.dob. "; nullptr: none
};
// The documents a statement line pays, in the order in which a later one replaces the note.
const Dokument kPoIzvodu[] = {
    {"Kre_Id", "UPLATA:Kre br.", "Kre_Red_Br", "Kre_Datum", nullptr},
    {"Zur_Id", "UPLATA:ur rbr.", "Zur_Red_Br", "Zur_Datum", "Zur_Br_Dok"},
    {"Zupr_Id", "UPLATA:up br.", "Zupr_Red_Br", "Zupr_Datum", nullptr},
    {"Pis_Id", "UPLATA:pis br.", "Pis_Red_Br", "Pis_Datum", nullptr},
    {"Zir_Id", "UPLATA:irbr.", "Zir_Red_Br", "Zir_Datum", nullptr},
    {"Zua_Id", "UPLATA:avurbr.", "Zua_Red_Br", "Zua_Datum", nullptr},
    {"Zia_Id", "UPLATA:avirbr.", "Zia_Red_Br", "Zia_Datum", nullptr},
    {"Rata_Id", "UPLATA:ratarbr.", "Rata_Red_Br", "Rata_Datum", nullptr},
    {"Zok_Id", "UPLATA:kamrbr.", "Zok_Red_Br", "Zok_Datum", nullptr},
};
const Dokument kPoBlagajni[] = {
    {"Zir_Id", "UPLATA:irbr.", "Zir_Red_Br", "Zir_Datum", nullptr},
    {"Zur_Id", "UPLATA:ur rbr.", "Zur_Red_Br", "Zur_Datum", "Zur_Br_Dok"},
};

// The positions of the columns the notes read, found once for a list of links.
struct KoloneListaKartice {
    struct Dok {
        const Dokument* d;
        int id, redBr, datum, brDok;
    };
    std::vector<Dok> poIzvodu, poBlagajni;
    int zizRedBr, zizDatum, zblgRedBr, zblgDatum, duguje, potrazuje;

    explicit KoloneListaKartice(const RecordSet& v) {
        const auto i = [&](const char* ime) {
            return ime ? v.indeksPolja(QLatin1String(ime)) : -1;
        };
        for (const Dokument& d : kPoIzvodu)
            poIzvodu.push_back({&d, i(d.id), i(d.redBr), i(d.datum), i(d.brDok)});
        for (const Dokument& d : kPoBlagajni)
            poBlagajni.push_back({&d, i(d.id), i(d.redBr), i(d.datum), i(d.brDok)});
        zizRedBr = i("Ziz_Red_Br");
        zizDatum = i("Ziz_Datum");
        zblgRedBr = i("Zblg_Red_Br");
        zblgDatum = i("Zblg_Datum");
        duguje = i("Upl_Duguje");
        potrazuje = i("Upl_Potrazuje");
    }
};

// The note of a payment row under a money line: the document's ordinal, number and date.
QString tekstDokumenta(const Dokument& d, const QVariant& redBr, const QVariant& brDok,
                       const QVariant& datum) {
    QString r = QLatin1String(d.tekst) % redBr.toString();
    if (d.brDok) r += QLatin1String(", br.dob. ") % brDok.toString();
    return r % QLatin1String(", ") % datumListaKartice(datum);
}
// The note of a payment row under a document: the statement's ordinal and date when it has an
// ordinal, else the cash book's.
QString tekstNovca(const QVariant& zizRedBr, const QVariant& zizDatum, const QVariant& zblgRedBr,
                   const QVariant& zblgDatum) {
    if (zizRedBr.toInt() > 0)
        return QLatin1String("UPLATA:izv br.") % zizRedBr.toString() % QLatin1String(", ") %
               datumListaKartice(zizDatum);
    return QLatin1String("UPLATA:blg br.") % zblgRedBr.toString() % QLatin1String(", ") %
           datumListaKartice(zblgDatum);
}

QString napomenaDokumenta(const std::vector<KoloneListaKartice::Dok>& dokumenti,
                          const QList<QVariant>& v) {
    // The last document the link names gives the note.
    const KoloneListaKartice::Dok* z = nullptr;
    for (const KoloneListaKartice::Dok& k : dokumenti)
        if (na(v, k.id).toInt() > 0) z = &k;
    if (!z) return {};
    return tekstDokumenta(*z->d, na(v, z->redBr), na(v, z->brDok), na(v, z->datum));
}

QString napomena(const QString& opis, const QList<QVariant>& v, const KoloneListaKartice& k) {
    if (opis == QLatin1String("Izvod")) return napomenaDokumenta(k.poIzvodu, v);
    if (opis.startsWith(QLatin1String("BLG"))) return napomenaDokumenta(k.poBlagajni, v);
    return tekstNovca(na(v, k.zizRedBr), na(v, k.zizDatum), na(v, k.zblgRedBr), na(v, k.zblgDatum));
}

// The card's payment rows by the line they stand under: the line's kind (its place in
// vrsteVeza) and id, then the paying line's date and the link; the amount and the note, read
// from each link once.
struct Uplata {
    quint64 kljuc;
    qint64 dan;
    int uplId;
    double iznos;
    QString napomena;
    bool operator<(const Uplata& o) const {
        if (kljuc != o.kljuc) return kljuc < o.kljuc;
        return dan != o.dan ? dan < o.dan : uplId < o.uplId;
    }
};
quint64 kljuc(int vrsta, int id) { return (quint64(quint32(vrsta)) << 32) | quint32(id); }

// The paying line's date, the statement's before the cash book's. A link without one comes
// first on SQLite and last on PostgreSQL, as each engine sorts an empty value.
qint64 danUplate(const QVariant& zizDatum, const QVariant& zblgDatum) {
    const QVariant& d = zizDatum.isNull() ? zblgDatum : zizDatum;
    if (d.isNull())
        return Dijalekt::motor(Veze::cnBaza()) == Dijalekt::Motor::PostgreSQL
                   ? std::numeric_limits<qint64>::max()
                   : std::numeric_limits<qint64>::min();
    const QDateTime x = d.toDateTime();
    return x.date().toJulianDay() * 86400000 + x.time().msecsSinceStartOfDay();
}

std::vector<Uplata> poLinijama(RecordSet& veze) {
    std::vector<Uplata> r;
    if (!veze.IsOpen()) return r;
    const KoloneListaKartice k(veze);
    const std::vector<IzvoriPlKartice::VrstaVeze>& sve = IzvoriPlKartice::vrsteVeza();
    std::vector<std::pair<int, int>> vrste;  // kind, column
    for (int v = 0; v < int(sve.size()); ++v)
        if (const int i = veze.indeksPolja(QLatin1String(sve[size_t(v)].kolona)); i >= 0)
            vrste.emplace_back(v, i);
    const int uplId = veze.indeksPolja(s("Upl_Id"));
    // Each link is read once: its row is taken and read in place.
    QList<QVariant> red;
    for (veze.MoveFirst(); !veze.Eof(); veze.MoveNext()) {
        veze.uzmiRed(red);
        const double iznos = na(red, k.duguje).toDouble() + na(red, k.potrazuje).toDouble();
        const qint64 dan = danUplate(na(red, k.zizDatum), na(red, k.zblgDatum));
        const int upl = na(red, uplId).toInt();
        for (const auto& [v, i] : vrste)
            if (const int id = red[i].toInt(); id > 0)
                r.push_back({kljuc(v, id), dan, upl, iznos,
                             napomena(QLatin1String(sve[size_t(v)].opis), red, k)});
    }
    std::sort(r.begin(), r.end());
    return r;
}

// What a card line shows of itself that a payment row's note names: its ordinal, date and
// number. A line read twice with other values is no answer.
struct Kraj {
    QVariant redBr, datum, brDok;
    bool jasan = true;
};

// The card's payment rows from the links' ids alone, the notes made of the lines the card
// holds: the other line of a link as the card shows it. The links whose note or date needs a
// line the card does not hold (another partner's, another period's, another side's, or of a
// kind whose card lines are not its document's own columns) are read again in full and made
// as from the full list.
// A line of the card as made: its kind's key (kBezVrste for a kind no link touches) and
// whether its date was empty.
constexpr quint64 kBezVrste = ~quint64(0);
struct LinijaKartice {
    quint64 kljuc = kBezVrste;
    bool bezDatuma = false;
};
// The places in a card's row of the date, ordinal and number.
constexpr int kRedDatum = 0, kRedRedBr = 4, kRedBrDok = 5;

std::vector<Uplata> uplateKartice(const std::vector<QList<QVariant>>& redovi,
                                  const std::vector<LinijaKartice>& linije, int plId, int flId) {
    const QSqlDatabase db = Veze::cnBaza();
    const std::vector<IzvoriPlKartice::VrstaVeze>& sve = IzvoriPlKartice::vrsteVeza();
    const auto indeks = [&](const char* kolona) {
        for (size_t v = 0; v < sve.size(); ++v)
            if (qstrcmp(sve[v].kolona, kolona) == 0) return int(v);
        return -1;
    };
    std::vector<bool> poznat(sve.size());
    for (size_t v = 0; v < sve.size(); ++v)
        poznat[v] = sve[v].novac || VezeKartice::izCilja(db, sve[v]);
    // The card's lines of the kinds links touch, by kind and id, read in place.
    QHash<quint64, Kraj> krajevi;
    krajevi.reserve(qsizetype(linije.size()));
    for (size_t i = 0; i < linije.size(); ++i) {
        if (linije[i].kljuc == kBezVrste) continue;
        const QList<QVariant>& red = redovi[i];
        Kraj k{red[kRedRedBr], linije[i].bezDatuma ? QVariant() : red[kRedDatum], red[kRedBrDok]};
        if (const auto it = krajevi.find(linije[i].kljuc); it != krajevi.end()) {
            if (it->redBr != k.redBr || it->datum != k.datum || it->brDok != k.brDok)
                it->jasan = false;
        } else {
            krajevi.insert(linije[i].kljuc, std::move(k));
        }
    }
    // A line of the kind and id: none for id 0 (as the full list's empty joins), nullptr when
    // the card does not hold it.
    static const Kraj nista;
    const auto kraj = [&](int v, int id) -> const Kraj* {
        if (id <= 0) return &nista;
        if (v < 0 || !poznat[size_t(v)]) return nullptr;
        const auto it = krajevi.constFind(kljuc(v, id));
        return it == krajevi.constEnd() || !it->jasan ? nullptr : &*it;
    };

    // Only the links of the kinds of the card's lines can stand under them.
    std::vector<bool> naKartici(sve.size());
    for (const LinijaKartice& l : linije)
        if (l.kljuc != kBezVrste) naKartici[size_t(l.kljuc >> 32)] = true;
    QStringList vrsteLinija;
    for (size_t v = 0; v < sve.size(); ++v)
        if (naKartici[v]) vrsteLinija << QLatin1String(sve[v].kolona);
    RecordSet veze = VezeKartice::kratke(db, plId, flId, vrsteLinija);
    std::vector<std::pair<int, int>> vrste;  // kind, column
    for (int v = 0; v < int(sve.size()); ++v)
        if (const int i = veze.indeksPolja(QLatin1String(sve[size_t(v)].kolona)); i >= 0)
            vrste.emplace_back(v, i);
    // The documents of the notes under a statement and a cash line, by kind and column.
    const auto dokumenti = [&](const auto& lista) {
        std::vector<std::tuple<const Dokument*, int, int>> r;
        for (const Dokument& d : lista)
            r.emplace_back(&d, indeks(d.id), veze.indeksPolja(QLatin1String(d.id)));
        return r;
    };
    const auto poIzvodu = dokumenti(kPoIzvodu), poBlagajni = dokumenti(kPoBlagajni);
    const int kUpl = veze.indeksPolja(s("Upl_Id")), kDuguje = veze.indeksPolja(s("Upl_Duguje")),
              kPotrazuje = veze.indeksPolja(s("Upl_Potrazuje")),
              kSiz = veze.indeksPolja(s("Siz_Id")), kSblg = veze.indeksPolja(s("Sblg_Id"));
    const int vIzvod = indeks("Siz_Id"), vBlagajna = indeks("Sblg_Id");

    std::vector<Uplata> r;
    QList<int> ponovo;
    QList<QVariant> red;
    for (veze.MoveFirst(); !veze.Eof(); veze.MoveNext()) {
        veze.uzmiRed(red);
        const Kraj* izvod = kraj(vIzvod, red[kSiz].toInt());
        const Kraj* blagajna = kraj(vBlagajna, red[kSblg].toInt());
        const double iznos = red[kDuguje].toDouble() + red[kPotrazuje].toDouble();
        const int upl = red[kUpl].toInt();
        const size_t pre = r.size();
        bool cela = true;
        for (const auto& [v, i] : vrste) {
            const int id = red[i].toInt();
            if (id <= 0 || !krajevi.contains(kljuc(v, id))) continue;
            if (!izvod || (izvod->datum.isNull() && !blagajna)) {
                cela = false;
                break;
            }
            const qint64 dan = danUplate(izvod->datum, blagajna ? blagajna->datum : nista.datum);
            const QString opis = QLatin1String(sve[size_t(v)].opis);
            QString tekst;
            if (opis == QLatin1String("Izvod") || opis.startsWith(QLatin1String("BLG"))) {
                // The last document the link names gives the note.
                const std::tuple<const Dokument*, int, int>* z = nullptr;
                for (const auto& d : opis == QLatin1String("Izvod") ? poIzvodu : poBlagajni)
                    if (std::get<2>(d) >= 0 && red[std::get<2>(d)].toInt() > 0) z = &d;
                if (z) {
                    const Kraj* dok = kraj(std::get<1>(*z), red[std::get<2>(*z)].toInt());
                    if (!dok) {
                        cela = false;
                        break;
                    }
                    tekst = tekstDokumenta(*std::get<0>(*z), dok->redBr, dok->brDok, dok->datum);
                }
            } else {
                if (izvod->redBr.toInt() <= 0 && !blagajna) {
                    cela = false;
                    break;
                }
                tekst =
                    tekstNovca(izvod->redBr, izvod->datum, blagajna ? blagajna->redBr : QVariant(),
                               blagajna ? blagajna->datum : QVariant());
            }
            r.push_back({kljuc(v, id), dan, upl, iznos, std::move(tekst)});
        }
        if (cela) continue;
        r.resize(pre);
        ponovo << upl;
    }
    if (!ponovo.isEmpty()) {
        RecordSet cele = VezeKartice::cele(db, ponovo);
        std::vector<Uplata> u = poLinijama(cele);
        r.insert(r.end(), std::make_move_iterator(u.begin()), std::make_move_iterator(u.end()));
    }
    std::sort(r.begin(), r.end());
    return r;
}

QVariant iliPrazno(double v) { return v == 0 ? QVariant() : QVariant(v); }

// The list's width and the place of Uplata, then Napomena and Id.
constexpr int kKolona = 13, kUplata = 10;

RecordSet praznaListaListaKartice() {
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    using namespace AdoTip;
    return RecordSet::napravi(
        {t("Datum", adDate, 8), t("Datum_Valute", adDate, 8), t("Datum_Knjizenja", adDate, 8),
         t("Opis", adVarWChar, 170), t("Red_Br", adInteger, 4), t("Br_Dok", adVarWChar, 50),
         t("Lager", adVarWChar, 170), t("Duguje", adDouble, 8), t("Potrazuje", adDouble, 8),
         t("Stanje", adDouble, 8), t("Uplata", adDouble, 8), t("Napomena", adVarWChar, 550),
         t("Id", adInteger, 4)});
}

}  // namespace

QString NapomenaUplate(const QString& opis, const RecordSet& veza) {
    QList<QVariant> red;
    for (int i = 0; i < veza.FieldCount(); ++i) red << veza.value(i);
    return napomena(opis, red, KoloneListaKartice(veza));
}

clsKurs::KurseviDana KurseviLinija(const QString& oznaka, RecordSet linije) {
    QDateTime od, doDana;
    if (linije.IsOpen())
        for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext()) {
            const QDateTime d = linije.value(s("Datum")).toDateTime();
            if (!d.isValid()) continue;
            if (!od.isValid() || d < od) od = d;
            if (!doDana.isValid() || d > doDana) doDana = d;
        }
    if (!od.isValid()) return {};
    return clsKurs().DajKursevePoOznaci(oznaka, od, doDana);
}

RecordSet Napravi(clsPLKartica& k, const Postavke& p) {
    RecordSet z = praznaListaListaKartice();
    if (p.plId <= 0 && p.flId <= 0) {
        z.zavrsiUcitavanje();
        return z;
    }
    UslovKartice uslov;
    if (p.srId != 0) uslov = {p.srId, p.statusIR};
    k.NapuniListu(p.plId, p.flId, p.tip, p.od, p.doDana, p.predracuni, uslov, true);
    RecordSet& rs = k.rsLista;
    const bool pravno = p.flId < 1;
    const bool uValuti = p.valId > 0 && p.standardna;
    // The day rates and the links, each in one read.
    const clsKurs::KurseviDana kursevi =
        uValuti ? KurseviLinija(p.valOznaka, rs) : clsKurs::KurseviDana();
    z.rezervisi(rs.RecordCount());
    // The lines' columns by position, once.
    const auto kolona = [&](const char* ime) { return rs.indeksPolja(QLatin1String(ime)); };
    const int kDatum = kolona("Datum"), kValuta = kolona("Datum_Valute"),
              kKnjizenje = kolona("Datum_Knjizenja"), kOpis = kolona("Opis"),
              kRedBr = kolona("Red_Br"), kBrDok = kolona("Br_Dok"), kLager = kolona("Lager"),
              kDuguje = kolona("Duguje"), kPotrazuje = kolona("Potrazuje"),
              kNapomena = kolona("Napomena"), kId = kolona("Id");
    // Each line is read once: its row is taken and its values moved into the card's row. The
    // extended card keeps its rows until the payment rows, made of them, go under them.
    std::vector<QList<QVariant>> redovi;
    std::vector<LinijaKartice> linije;
    if (!p.standardna) {
        redovi.reserve(size_t(rs.RecordCount()));
        linije.reserve(size_t(rs.RecordCount()));
    }
    QList<QVariant> red;
    const auto uzmi = [&](int i) { return i < 0 ? QVariant() : std::move(red[i]); };
    double stanje = 0;
    // The kind of the last line's Opis: a card's lines repeat a few.
    QString poslednjiOpis;
    const IzvoriPlKartice::VrstaVeze* poslednjaVrsta = nullptr;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        rs.uzmiRed(red);
        double delilac = 1;
        QVariant datumListaKartice = uzmi(kDatum);
        if (uValuti) {
            const QDateTime dan = datumListaKartice.toDateTime();
            delilac = kursevi.kurs(dan);
            if (delilac == 0) {
                Poruke::PrikaziPoruku(2, 2, s("Kartica"),
                                      s("Nemate kurs na dan: ") + dan.toString(s("dd.MM.yyyy")));
                delilac = 1;
            }
        }
        const QVariant d = uzmi(kDuguje), po = uzmi(kPotrazuje);
        QVariant duguje = d.isNull() ? QVariant() : QVariant(d.toDouble() / delilac);
        QVariant potrazuje = po.isNull() ? QVariant() : QVariant(po.toDouble() / delilac);
        stanje += duguje.toDouble() - potrazuje.toDouble();
        const QString opis = uzmi(kOpis).toString();
        // The carried-forward row nets its two sides; the balance already holds both.
        if (opis == QLatin1String("DONOS")) {
            const double dd = duguje.toDouble(), pp = potrazuje.toDouble();
            if (dd > pp) {
                duguje = dd - pp;
                potrazuje = 0.0;
            } else {
                if (!potrazuje.isNull()) potrazuje = pp - dd;
                duguje = 0.0;
            }
        }
        const int id = uzmi(kId).toInt();
        const bool bezDatuma = datumListaKartice.isNull();
        QList<QVariant> linija =
            redSkupa(datumListaKartice.typeId() == QMetaType::QDateTime
                         ? std::move(datumListaKartice)
                         : QVariant(datumListaKartice.toDateTime()),
                     pravno ? uzmi(kValuta) : QVariant(), pravno ? uzmi(kKnjizenje) : QVariant(),
                     opis, uzmi(kRedBr), uzmi(kBrDok), uzmi(kLager), std::move(duguje),
                     std::move(potrazuje), stanje, QVariant(), uzmi(kNapomena), id);
        if (p.standardna) {
            z.dodajRed(std::move(linija));
            continue;
        }
        if (opis != poslednjiOpis) {
            poslednjiOpis = opis;
            poslednjaVrsta = IzvoriPlKartice::vrstaVeze(opis);
        }
        redovi.push_back(std::move(linija));
        linije.push_back({poslednjaVrsta
                              ? kljuc(int(poslednjaVrsta - IzvoriPlKartice::vrsteVeza().data()), id)
                              : kBezVrste,
                          bezDatuma});
    }
    if (!p.standardna) {
        // A failed read of the links is reported and leaves the card without payment rows.
        const std::vector<Uplata> veze = [&] {
            try {
                return uplateKartice(redovi, linije, p.plId, p.flId);
            } catch (const std::exception& e) {
                Poruke::PrijaviGresku(e, s("Kartica"), s("Uplate kartice"));
                return std::vector<Uplata>();
            }
        }();
        z.rezervisi(int(redovi.size() + veze.size()));
        for (size_t i = 0; i < redovi.size(); ++i) {
            z.dodajRed(std::move(redovi[i]));
            if (linije[i].kljuc == kBezVrste) continue;
            const Uplata trazena{linije[i].kljuc,
                                 std::numeric_limits<qint64>::min(),
                                 std::numeric_limits<int>::min(),
                                 0,
                                 {}};
            // A payment row holds the amount, the note and Id 0 only.
            for (auto u = std::lower_bound(veze.begin(), veze.end(), trazena);
                 u != veze.end() && u->kljuc == trazena.kljuc; ++u) {
                QList<QVariant> uplata(kKolona);
                uplata[kUplata] = iliPrazno(u->iznos);
                uplata[kUplata + 1] = u->napomena;
                uplata[kUplata + 2] = 0;
                z.dodajRed(std::move(uplata), true);
            }
        }
    }
    z.zavrsiUcitavanje();
    k.rsLista = RecordSet::napravi(rs.definicije());
    k.rsLista.zavrsiUcitavanje();
    return z;
}

}  // namespace zorel::ListaKartice
