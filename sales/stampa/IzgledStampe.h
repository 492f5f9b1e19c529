// What the client and foreign invoice layouts share besides their formulas: the page width
// inside the margins, the amount format, pictures from the pictures folder, rows that print one
// place higher when a row above them is empty, the short texts that hide their objects, and the
// page-count rule that needs the laid-out pages.
#pragma once
#include "sales/stampa/FormuleStampe.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"

#include <QDir>
#include <QFileInfo>
#include <initializer_list>
#include <memory>
#include <vector>
#include "data/Tekst.h"

namespace zorel::stampaIR::izgled {

constexpr int kSirina = report::kA4Sirina - 956;
inline const QString kIznos = QStringLiteral("##,##0.00");

// The formulas most layouts carry: Sirovo (Kolicina × Cena), IznRab (the discount's amount)
// and Porez18, Porez8 (Porez at the first and the second VAT slot).
inline void OsnovneFormule(report::Izvestaj& r, const report::Stope& st) {
    using formule::broj;
    const double p = st.prva, d = st.druga;
    formule::dodaj(r, "Sirovo",
                   [](const report::Kontekst& k) { return broj(k, "Kolicina") * broj(k, "Cena"); });
    formule::dodaj(r, "IznRab", [](const report::Kontekst& k) {
        return broj(k, "Kolicina") * broj(k, "Cena") * broj(k, "Rabat") / 100;
    });
    formule::dodaj(r, "Porez18", [p](const report::Kontekst& k) {
        return formule::naStopi(k, p) ? broj(k, "Porez") : 0.0;
    });
    formule::dodaj(r, "Porez8", [d](const report::Kontekst& k) {
        return formule::naStopi(k, d) ? broj(k, "Porez") : 0.0;
    });
}

// A text object 250 twips high in the layouts' Arial.
inline report::Objekat& TekstObjekta(report::Sekcija& sek, const char* ime, int levo, int vrh,
                                     int sirina, const char* tekst = "", double velicina = 9,
                                     bool podebljan = false) {
    return sek.tekst(s(ime), levo, vrh, sirina, 250, s(tekst), formule::font(velicina, podebljan));
}

// Text objects of a section declared as a table: name, place, width, text, size, bold.
struct TekstIzgleda {
    const char* ime;
    int levo, vrh, sirina;
    const char* tekst = "";
    double velicina = 9;
    bool podebljan = false;
};
inline void Tekstovi(report::Sekcija& sek, std::initializer_list<TekstIzgleda> tekstovi) {
    for (const TekstIzgleda& x : tekstovi)
        TekstObjekta(sek, x.ime, x.levo, x.vrh, x.sirina, x.tekst, x.velicina, x.podebljan);
}
// A signature: its line from levo to the right margin and its caption centred under it.
inline void Potpis(report::Sekcija& sek, const char* ime, int levo, int vrh, const char* natpis) {
    sek.linija(s("lin") + s(ime).mid(3), levo, vrh - 20, kSirina, vrh - 20);
    TekstObjekta(sek, ime, levo, vrh, kSirina - levo, natpis, 8).poravnanje =
        report::Poravnanje::Centar;
}

// A total of the column or formula by name, made once.
inline void Zbir(report::Izvestaj& r, const QString& ime, const QString& izvor) {
    for (const report::Zbir& z : r.zbirovi())
        if (z.ime.compare(ime, Qt::CaseInsensitive) == 0) return;
    r.zbir(ime, izvor).zaFormule = true;
}

// Takes a column (its caption lbl<ime> and field fld<ime>) out of the line table: the columns
// between the description and it move right and the description takes its width.
inline void UkloniKolonu(report::Izvestaj& r, const char* ime) {
    report::Sekcija* zaglavlje = r.sekcija(QStringLiteral("Section2"));
    report::Sekcija* detalji = r.sekcija(QStringLiteral("Section3"));
    const report::Objekat* fld = detalji->objekat(s("fld") + s(ime));
    const int levo = fld->levo, sirina = r.objekat(s("lbl") + s(ime))->sirina;
    const int opis = detalji->objekat(QStringLiteral("fldOpis"))->levo;
    for (report::Sekcija* sek : {zaglavlje, detalji}) {
        for (auto it = sek->objekti.begin(); it != sek->objekti.end();) {
            if (it->ime.compare(s("fld") + s(ime), Qt::CaseInsensitive) == 0 ||
                it->ime.compare(s("lbl") + s(ime), Qt::CaseInsensitive) == 0) {
                it = sek->objekti.erase(it);
                continue;
            }
            if (it->vrsta != report::VrstaObjekta::Linija) {
                if (it->levo == opis)
                    it->sirina += sirina;
                else if (it->levo > opis && it->levo < levo)
                    it->levo += sirina;
            }
            ++it;
        }
    }
}

// Columns side by side from the left; the one of width 0 (the description) takes what the
// others leave.
inline std::vector<formule::Kolona> Rasporedi(std::vector<formule::Kolona> k) {
    int ostali = 0;
    for (const formule::Kolona& x : k) ostali += x.sirina;
    int levo = 0;
    for (formule::Kolona& x : k) {
        if (x.sirina == 0) x.sirina = kSirina - ostali;
        x.levo = levo;
        levo += x.sirina;
    }
    return k;
}
// The line table anew: Section2's captions and Section3's fields (their rules kept).
inline void NoveKolone(report::Izvestaj& r, const std::vector<formule::Kolona>& k) {
    report::Sekcija* zaglavlje = r.sekcija(QStringLiteral("Section2"));
    report::Sekcija* detalji = r.sekcija(QStringLiteral("Section3"));
    for (report::Sekcija* sek : {zaglavlje, detalji})
        std::erase_if(sek->objekti, [](const report::Objekat& o) {
            return o.vrsta != report::VrstaObjekta::Linija;
        });
    formule::kolone(*zaglavlje, *detalji, Rasporedi(k));
}

// A row of totals: the caption, the object's name after "lbl" and "fld", the column or formula
// it sums (empty: a text the routine writes into txt<ime>).
struct Suma {
    const char* natpis;
    const char* ime;
    const char* izvor;
};
// The rows from vrh, korak apart, at the right of the section (which it empties first).
inline void RedoviZbira(report::Izvestaj& r, report::Sekcija& u, const std::vector<Suma>& sume,
                        int vrh, int korak, const report::Stope& st) {
    u.objekti.clear();
    u.visina = vrh + int(sume.size()) * korak + 100;
    int y = vrh;
    for (const Suma& x : sume) {
        const QString ime = s(x.ime);
        const bool zadnji = &x == &sume.back();
        if (*x.izvor) {
            formule::zbirRed(r, u, s("lbl") + ime, s("fld") + ime, s(x.izvor), s(x.natpis), st, y,
                             {5600, 3300, 8950, 1500, 250}, zadnji);
        } else {
            u.tekst(s("lbl") + ime, 5600, y, 3300, 250, s(x.natpis), formule::font(9, zadnji));
            u.tekst(s("txt") + ime, 8950, y, 1500, 250, QString(), formule::font(9, zadnji))
                .poravnanje = report::Poravnanje::Desno;
        }
        y += korak;
    }
}

// The layouts' sample: the goods row of PrimerRobe and the advance of PrimerAvansa, its number
// followed by `dodatak`.
inline RecordSet PrimerSaAvansom(const QString& dodatak = {}) {
    TabelaStampe t;
    t.Dodaj(PrimerRobe());
    Red v = PrimerAvansa();
    v.opis += dodatak;
    t.Dodaj(v);
    return t.skup();
}

// The first of the files present in the pictures folder; empty when none.
inline QString Slika(const QString& folder, std::initializer_list<const char*> imena) {
    for (const char* ime : imena) {
        const QString p = QDir(folder).filePath(s(ime));
        if (QFileInfo(p).isFile()) return p;
    }
    return {};
}
// A picture object from the files; hidden without one when sakrij.
inline void UcitajSliku(report::Izvestaj& r, const char* ime, const QString& putanja, bool sakrij) {
    report::Objekat* o = r.objekat(s(ime));
    o->putanja = putanja;
    if (sakrij) o->vidljiv = !putanja.isEmpty();
}

// The objects print in their place, or pomak higher when gore holds; each keeps its own
// condition. Both copies carry the object's name.
inline void GoreKad(report::Sekcija& sek, std::initializer_list<const char*> imena, int pomak,
                    report::Uslov gore) {
    for (const char* ime : imena) {
        report::Objekat* x = sek.objekat(s(ime));
        const report::Uslov svoj = x->uslov;
        report::Objekat visi = *x;
        visi.vrh -= pomak;
        x->uslov = [svoj, gore](const report::Kontekst& k) {
            return (!svoj || svoj(k)) && !gore(k);
        };
        visi.uslov = [svoj, gore](const report::Kontekst& k) {
            return (!svoj || svoj(k)) && gore(k);
        };
        sek.objekti.push_back(std::move(visi));
    }
}

// A total above 0.
inline report::Uslov Pozitivan(const QString& zbir) {
    return [zbir](const report::Kontekst& k) { return formule::broj(k, zbir) > 0.005; };
}

// A total that is not 0: a VAT line made negative by the advances still prints, so the lines
// add up to the tax printed.
inline report::Uslov Nenulti(const QString& zbir) {
    return [zbir](const report::Kontekst& k) { return !formule::nula(formule::broj(k, zbir)); };
}

// The two VAT rows of the slots: each prints only when not 0, the second moving up into the
// first's place when the first is empty.
inline void PdvRedovi(report::Sekcija& sek, std::initializer_list<const char*> prvi,
                      std::initializer_list<const char*> drugi, const QString& zbirPrvog,
                      const QString& zbirDrugog) {
    for (const char* o : prvi) sek.objekat(s(o))->uslov = Nenulti(zbirPrvog);
    for (const char* o : drugi) sek.objekat(s(o))->uslov = Nenulti(zbirDrugog);
    const int pomak = sek.objekat(s(*drugi.begin()))->vrh - sek.objekat(s(*prvi.begin()))->vrh;
    const report::Uslov prviPrazan = [p = Nenulti(zbirPrvog)](const report::Kontekst& k) {
        return !p(k);
    };
    GoreKad(sek, drugi, pomak, prviPrazan);
}

// Objects hidden when the text object's trimmed text is shorter than granica.
inline void SakrijKratko(report::Izvestaj& r, const char* tekst, int granica,
                         std::initializer_list<const char*> objekti) {
    const report::Objekat* t = r.objekat(s(tekst));
    if (!t || t->tekst.trimmed().size() >= granica) return;
    for (const char* ime : objekti) {
        if (report::Objekat* o = r.objekatAkoPostoji(s(ime)))
            o->vidljiv = false;
        else if (report::Sekcija* x = r.sekcija(s(ime)))
            x->vidljiva = false;
    }
}

// A kind's own text objects on the layout it is drawn on: section, name, place, width, text.
struct Dodatak {
    const char* sekcija;
    const char* ime;
    int levo, vrh, sirina;
    const char* tekst = "";
};
inline void Dodaj(report::Izvestaj& r, std::initializer_list<Dodatak> dodaci) {
    for (const Dodatak& d : dodaci)
        if (report::Sekcija* sek = r.sekcija(s(d.sekcija)))
            sek->tekst(s(d.ime), d.levo, d.vrh, d.sirina, 240, s(d.tekst), formule::font(8))
                .mozeRasti = true;
}
// The objects that a kind knows by another name, in order (a name freed may be taken again).
inline void Preimenuj(report::Izvestaj& r,
                      std::initializer_list<std::pair<const char*, const char*>> imena) {
    for (const auto& [staro, novo] : imena)
        if (report::Objekat* o = r.objekat(s(staro))) o->ime = s(novo);
}

// Laid out; the objects hidden and laid out again when it takes one page ("str." N).
inline std::shared_ptr<report::StranicaModel> SloziStrane(report::Izvestaj& r,
                                                          const RecordSet& linije,
                                                          std::initializer_list<const char*> str) {
    auto m = r.slozi(linije);
    if (m->brojStrana() != 1) return m;
    for (const char* ime : str) r.objekat(s(ime))->vidljiv = false;
    return r.slozi(linije);
}

}  // namespace zorel::stampaIR::izgled
