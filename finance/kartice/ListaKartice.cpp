#include "finance/kartice/ListaKartice.h"

#include "data/Poruke.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/uplate/clsUplate.h"

#include <QHash>

namespace zorel::ListaKartice {
namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

QVariant polje(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i < 0 ? QVariant() : rs.value(i);
}
double broj(const RecordSet& rs, const char* ime) { return polje(rs, ime).toDouble(); }
QString datum(const RecordSet& rs, const char* ime) {
    return polje(rs, ime).toDateTime().toString(s("dd.MM.yyyy"));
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

template <size_t N>
QString napomenaDokumenta(const Dokument (&d)[N], const RecordSet& v) {
    QString r;
    for (const Dokument& k : d) {
        if (polje(v, k.id).toInt() <= 0) continue;
        r = QLatin1String(k.tekst) + polje(v, k.redBr).toString();
        if (k.brDok) r += s(", br.dob. ") + polje(v, k.brDok).toString();
        r += s(", ") + datum(v, k.datum);
    }
    return r;
}

// The card's links by the line they stand under: (kind, id) to the rows of `veze`, in order.
using Kljuc = std::pair<QString, int>;
QHash<Kljuc, QVector<int>> poLinijama(RecordSet& veze) {
    QHash<Kljuc, QVector<int>> r;
    if (!veze.IsOpen()) return r;
    for (veze.MoveFirst(); !veze.Eof(); veze.MoveNext())
        for (const IzvoriPlKartice::VrstaVeze& v : IzvoriPlKartice::vrsteVeza()) {
            const int id = polje(veze, v.kolona).toInt();
            if (id > 0) r[{QLatin1String(v.opis), id}].append(veze.bookmark());
        }
    return r;
}

QVariant iliPrazno(double v) { return v == 0 ? QVariant() : QVariant(v); }

RecordSet praznaLista() {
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
    if (opis == QLatin1String("Izvod")) return napomenaDokumenta(kPoIzvodu, veza);
    if (opis.startsWith(QLatin1String("BLG"))) return napomenaDokumenta(kPoBlagajni, veza);
    if (polje(veza, "Ziz_Red_Br").toInt() > 0)
        return s("UPLATA:izv br.") + polje(veza, "Ziz_Red_Br").toString() + s(", ") +
               datum(veza, "Ziz_Datum");
    return s("UPLATA:blg br.") + polje(veza, "Zblg_Red_Br").toString() + s(", ") +
           datum(veza, "Zblg_Datum");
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
    RecordSet z = praznaLista();
    if (p.plId <= 0 && p.flId <= 0) {
        z.zavrsiUcitavanje();
        return z;
    }
    UslovKartice uslov;
    if (p.srId != 0) uslov = {p.srId, p.statusIR};
    k.NapuniListu(p.plId, p.flId, p.tip, p.od, p.doDana, p.predracuni, uslov);
    RecordSet& rs = k.rsLista;
    const bool pravno = p.flId < 1;
    const bool uValuti = p.valId > 0 && p.standardna;
    // The day rates and the links, each in one read.
    const clsKurs::KurseviDana kursevi =
        uValuti ? KurseviLinija(p.valOznaka, rs) : clsKurs::KurseviDana();
    clsUplate uplate;
    if (!p.standardna) uplate.IzlistajPoKartici(p.plId, p.flId);
    RecordSet& v = uplate.rsLista;
    const QHash<Kljuc, QVector<int>> veze = poLinijama(v);
    double stanje = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        double delilac = 1;
        const QDateTime dan = rs.value(s("Datum")).toDateTime();
        if (uValuti) {
            delilac = kursevi.kurs(dan);
            if (delilac == 0) {
                Poruke::PrikaziPoruku(2, 2, s("Kartica"),
                                      s("Nemate kurs na dan: ") + dan.toString(s("dd.MM.yyyy")));
                delilac = 1;
            }
        }
        const QVariant d = rs.value(s("Duguje")), po = rs.value(s("Potrazuje"));
        QVariant duguje = d.isNull() ? QVariant() : QVariant(d.toDouble() / delilac);
        QVariant potrazuje = po.isNull() ? QVariant() : QVariant(po.toDouble() / delilac);
        stanje += duguje.toDouble() - potrazuje.toDouble();
        const QString opis = rs.value(s("Opis")).toString();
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
        const int id = rs.value(s("Id")).toInt();
        z.dodajRed({dan, pravno ? rs.value(s("Datum_Valute")) : QVariant(),
                    pravno ? rs.value(s("Datum_Knjizenja")) : QVariant(), opis,
                    rs.value(s("Red_Br")), rs.value(s("Br_Dok")), rs.value(s("Lager")), duguje,
                    potrazuje, stanje, QVariant(), rs.value(s("Napomena")), id});
        if (p.standardna) continue;
        const IzvoriPlKartice::VrstaVeze* vrsta = IzvoriPlKartice::vrstaVeze(opis);
        if (!vrsta) continue;
        for (const int b : veze.value({QLatin1String(vrsta->opis), id})) {
            v.setBookmark(b);
            z.dodajRed({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                        QVariant(), QVariant(), QVariant(), QVariant(),
                        iliPrazno(broj(v, "Upl_Duguje") + broj(v, "Upl_Potrazuje")),
                        NapomenaUplate(opis, v), 0});
        }
    }
    z.zavrsiUcitavanje();
    return z;
}

}  // namespace zorel::ListaKartice
