/*
 * Lays a report out into pages, one after another. The constructor resolves the names to sources
 * and sorts the sections by area; koraci then turns each row into a list of steps, and slozi
 * carries the steps out from a saved state until the page is full. The state at the start of each
 * page is kept, so stranica can lay a known page again and brojStrana can go on counting without
 * drawing. Pages become known strictly in order, because totals and open groups carry over from
 * one to the next.
 */
#include "ui/report/Slagac.h"

#include "core/Promasaji.h"
#include "core/Sat.h"
#include "data/RecordSet.h"
#include "data/modFont.h"
#include "ui/report/Crtac.h"

#include <QDate>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace zorel::report {

namespace {
// How many laid pages are kept. One that has dropped out is laid again from its start state, so
// this number affects speed and memory, not the result.
constexpr std::size_t kKesStrana = 8;
const QString kN = QStringLiteral("{N}");
const QString kM = QStringLiteral("{M}");
// Where the page count goes, kept apart from every character the text conversion touches.
const QString kMestoUkupno = QString(QChar(0xE000));

// The height a growing text needs at the object's width (never less than the object's own).
int visinaTeksta(const Objekat& o, const QString& t) {
    const QFontMetricsF m(Crtac::qfont(o.font));
    // The height of 1e9 leaves the text free to grow downwards, and the width of at least 1 keeps
    // the rectangle valid for an object without width.
    const QRectF r = m.boundingRect(QRectF(0, 0, std::max(o.sirina, 1), 1e9), Qt::TextWordWrap, t);
    return std::max(o.visina, int(std::ceil(r.height())));
}

// A missing or Null value is reported as no number, so that it is not taken for a 0: the smallest
// of 5, Null and 8 must stay 5.
double brojSlagac(const QVariant& v, bool* ok) {
    if (!v.isValid() || v.isNull()) {
        *ok = false;
        return 0;
    }
    return v.toDouble(ok);
}
}  // namespace

// What formulas, conditions and computed heights see of the report: one row, one state of the
// totals and one page number. Each read goes back to Slagac, so a formula can read other formulas
// and totals. It holds a reference and a pointer to the caller's data and must not outlive the
// call it is made for.
class KontekstSlagaca : public Kontekst {
  public:
    KontekstSlagaca(Slagac& s, int red, const Slagac::Stanje* st, int brojSlagac)
        : s_(s), red_(red), st_(st), broj_(brojSlagac) {}
    QVariant vrednost(const QString& ime) const override {
        return s_.vrednost(ime, red_, st_, broj_);
    }
    QVariant vrednostAkoPostoji(const QString& ime) const override {
        return s_.vrednost(ime, red_, st_, broj_, false);
    }
    // Reads a column or formula on the row before, and nothing on the first row. The totals are
    // not taken back with it: they come from the same state as for the current row.
    QVariant prethodna(const QString& ime) const override {
        if (red_ <= 0) return {};
        return s_.vrednost(ime, red_ - 1, st_, broj_);
    }
    QVariant kolona(int i) const override { return s_.kolona(red_, i); }
    int strana() const override { return broj_; }
    int redniBroj() const override { return red_ >= 0 ? red_ + 1 : 0; }

  private:
    Slagac& s_;
    int red_;
    const Slagac::Stanje* st_;
    int broj_;
};

Slagac::Slagac(const Izvestaj& izvestaj, const RecordSet& podaci) : izv_(izvestaj) {
    datumStampe_ = Sat::danas().toString(QStringLiteral("dd.MM.yyyy"));
    if (podaci.IsOpen()) {
        rs_ = podaci;
        // Rows are read by their place in the set's order; a set with deleted rows keeps the
        // visible ones' bookmarks.
        poMestu_ = rs_.RecordCount() == rs_.redovaURedosledu();
        if (poMestu_) {
            redova_ = rs_.RecordCount();
        } else if (rs_.RecordCount() > 0) {
            redovi_.reserve(std::size_t(rs_.RecordCount()));
            for (rs_.MoveFirst(); !rs_.Eof(); rs_.MoveNext()) redovi_.push_back(rs_.bookmark());
            redova_ = int(redovi_.size());
        }
        // A later insert replaces an earlier one of the same name, so a formula hides a column, a
        // total hides both, and the special sources come before all of them. The separate kolone_
        // keeps the columns reachable for a formula named like the column it reads.
        for (int i = 0; i < rs_.FieldCount(); ++i) {
            izvori_.insert(rs_.definicija(i).ime.toLower(), {VrstaIzvora::Kolona, i});
            kolone_.insert(rs_.definicija(i).ime.toLower(), i);
        }
    }
    const auto& formule = izv_.formule();
    for (int i = 0; i < int(formule.size()); ++i)
        izvori_.insert(formule[std::size_t(i)].first.toLower(), {VrstaIzvora::Formula, i});
    const auto& zbirovi = izv_.zbirovi();
    for (int i = 0; i < int(zbirovi.size()); ++i)
        izvori_.insert(zbirovi[std::size_t(i)].ime.toLower(), {VrstaIzvora::Zbir, i});
    izvori_.insert(Izvor::Strana.toLower(), {VrstaIzvora::Strana, 0});
    izvori_.insert(Izvor::UkupnoStrana.toLower(), {VrstaIzvora::UkupnoStrana, 0});
    izvori_.insert(Izvor::DatumStampe.toLower(), {VrstaIzvora::DatumStampe, 0});
    izvori_.insert(Izvor::RedniBroj.toLower(), {VrstaIzvora::RedniBroj, 0});

    // A total is kept only when something can show it: a visible object or a formula.
    zbirAktivan_.assign(zbirovi.size(), 0);
    for (std::size_t i = 0; i < zbirovi.size(); ++i) {
        // An unknown source becomes column -1, for which kolona gives an empty value, so the total
        // simply gathers nothing.
        izvoriZbirova_.push_back(
            izvori_.value(zbirovi[i].izvor.toLower(), {VrstaIzvora::Kolona, -1}));
        // A formula's body cannot be searched for names, so a total that only formulas read has to
        // be marked zaFormule; otherwise it is skipped while rows are added and keeps its starting
        // value.
        bool aktivan = zbirovi[i].zaFormule;
        for (const Sekcija& sek : izv_.sekcije())
            for (const Objekat& o : sek.objekti)
                if (o.vidljiv && o.vrsta == VrstaObjekta::Polje &&
                    o.izvor.compare(zbirovi[i].ime, Qt::CaseInsensitive) == 0)
                    aktivan = true;
        zbirAktivan_[i] = aktivan;
    }

    const std::size_t grupa = izv_.grupe().size();
    zaglavljaGrupa_.resize(grupa);
    podnozjaGrupa_.resize(grupa);
    for (const Grupa& g : izv_.grupe()) {
        // With an unknown source the key is empty on each row, so no change is ever seen and all
        // rows form one group.
        izvoriGrupa_.push_back(izvori_.value(g.izvor.toLower(), {VrstaIzvora::Kolona, -1}));
        if (izvoriGrupa_.back().indeks < 0) promasaj(g.izvor);
    }
    int i = 0;
    for (const Sekcija& sek : izv_.sekcije()) {
        const bool grupaVazi = sek.grupa >= 0 && std::size_t(sek.grupa) < grupa;
        switch (sek.oblast) {
            case Oblast::ZaglavljeIzvestaja:
                zaglavljeIzv_.push_back(i);
                break;
            case Oblast::ZaglavljeStrane:
                zaglavljeStrane_.push_back(i);
                break;
            case Oblast::Detalji:
                detalji_.push_back(i);
                break;
            case Oblast::PodnozjeIzvestaja:
                podnozjeIzv_.push_back(i);
                break;
            case Oblast::PodnozjeStrane:
                podnozjeStrane_.push_back(i);
                // The footer's room is set aside once, from the designed heights of the visible
                // sections. A condition that hides a footer on some page does not give its room
                // back to the body. slozi places the footers with the same designed heights, so
                // the two must be changed together.
                if (sek.vidljiva) visinaPodnozjaStrane_ += sek.visina;
                break;
            case Oblast::ZaglavljeGrupe:
                if (grupaVazi) zaglavljaGrupa_[std::size_t(sek.grupa)].push_back(i);
                break;
            case Oblast::PodnozjeGrupe:
                if (grupaVazi) podnozjaGrupa_[std::size_t(sek.grupa)].push_back(i);
                break;
        }
        ++i;
    }

    // The state in which page 1 begins. pocetci_[i] is the start of page i + 1, and a new entry is
    // added whenever a laid page turns out to have a successor.
    Stanje s;
    s.akum.resize(zbirovi.size());
    s.otvorena.assign(grupa, 0);
    pocetci_.push_back(std::move(s));
}

QVariant Slagac::kolona(int red, int i) {
    // The report header runs on row -1 and an unknown name has column -1; both read as empty here,
    // so callers need no check of their own.
    if (red < 0 || red >= redova_ || i < 0 || i >= rs_.FieldCount()) return {};
    if (poMestu_) return rs_.vrednostNa(red, i);
    const int b = redovi_[std::size_t(red)];
    // The set is moved only when another row is wanted. tekuciBookmark_ stands for the set's
    // position, so any other code that moves rs_ has to keep it in step.
    if (b != tekuciBookmark_) {
        rs_.setBookmark(b);
        tekuciBookmark_ = b;
    }
    return rs_.value(i);
}

void Slagac::promasaj(const QString& ime) {
    // Without a data set there is nothing to miss; once per name: a miss repeats on every row.
    if (!rs_.IsOpen() || ime.isEmpty() || izv_.koloneAkoPostoje.contains(ime, Qt::CaseInsensitive))
        return;
    const QString kljuc = ime.toLower();
    if (promaseni_.contains(kljuc)) return;
    promaseni_.insert(kljuc);
    promasaji::zabelezi(izv_.ime, QStringLiteral("kolona"), ime);
}

QVariant Slagac::vrednost(const QString& ime, int red, const Stanje* s, int brojSlagac,
                          bool beleziPromasaj) {
    // The name as the layout spells it first: the same few names are read on every row.
    auto it = izvoriPoImenu_.constFind(ime);
    if (it == izvoriPoImenu_.cend()) {
        const auto n = izvori_.constFind(ime.toLower());
        if (n == izvori_.cend()) {
            if (beleziPromasaj) promasaj(ime);
            return {};
        }
        it = izvoriPoImenu_.insert(ime, *n);
    }
    switch (it->vrsta) {
        case VrstaIzvora::Kolona:
            return kolona(red, it->indeks);
        case VrstaIzvora::Formula: {
            // A formula that reads its own name on the same row (directly or through others)
            // reads the column of that name, or nothing, instead of itself.
            const std::pair<int, int> ovaj{it->indeks, red};
            // The row is part of the key, so only a read on the same row counts as reading itself.
            // A formula may read its own value through prethodna, as a running balance does: each
            // level goes one row back, until row 0, where prethodna gives nothing.
            if (std::find(uRacunu_.begin(), uRacunu_.end(), ovaj) != uRacunu_.end()) {
                const auto k = kolone_.constFind(ime.toLower());
                if (k != kolone_.cend()) return kolona(red, *k);
                // Read directly, it stands for a column the data lacks; through another formula
                // it is a cycle, which reads nothing by design.
                if (beleziPromasaj && uRacunu_.back() == ovaj) promasaj(ime);
                return {};
            }
            uRacunu_.push_back(ovaj);
            // Takes the entry off also when the formula throws. Left behind, it would make later
            // reads of this formula on the same row look like a cycle.
            struct Kraj {
                std::vector<std::pair<int, int>>& v;
                ~Kraj() { v.pop_back(); }
            } kraj{uRacunu_};
            const KontekstSlagaca k(*this, red, s, brojSlagac);
            // The formula may look up new names and so add to izvoriPoImenu_, after which the
            // iterator may no longer be valid. Nothing below this call may use it.
            return izv_.formule()[std::size_t(it->indeks)].second(k);
        }
        case VrstaIzvora::Zbir: {
            // A total over a name nobody has is recorded when its value is read.
            if (beleziPromasaj && izvoriZbirova_[std::size_t(it->indeks)].indeks < 0)
                promasaj(izv_.zbirovi()[std::size_t(it->indeks)].izvor);
            // Group keys are read without a state, so a total gives nothing there.
            if (!s) return {};
            const Akum& a = s->akum[std::size_t(it->indeks)];
            switch (izv_.zbirovi()[std::size_t(it->indeks)].operacija) {
                case Operacija::Suma:
                    return a.suma.vrednost();
                case Operacija::Broj:
                    return a.broj;
                case Operacija::Najmanji:
                    // Without any number yet there is no smallest value, and a 0 here would look
                    // like a real one.
                    return a.broj ? QVariant(a.najmanji) : QVariant();
                case Operacija::Najveci:
                    return a.broj ? QVariant(a.najveci) : QVariant();
            }
            return {};
        }
        case VrstaIzvora::Strana:
            return brojSlagac;
        case VrstaIzvora::UkupnoStrana:
            // Until the last page is laid the count is not known and a formula reads 0. Fields
            // that show this source directly do not come here: postavi gives them a mark that is
            // replaced later.
            return kraj_ ? slozeno_ : 0;
        case VrstaIzvora::DatumStampe:
            return datumStampe_;
        case VrstaIzvora::RedniBroj:
            return red >= 0 ? red + 1 : 0;
    }
    return {};
}

// Adds one row to the active totals, in the order of their declaration. A total over a formula is
// computed with the state being filled, so that formula sees this row already in the totals
// declared earlier and not yet in the later ones.
void Slagac::akumuliraj(Stanje& s, int red, int brojStrane) {
    const auto& zbirovi = izv_.zbirovi();
    for (std::size_t i = 0; i < zbirovi.size(); ++i) {
        if (!zbirAktivan_[i]) continue;
        const IzvorVrednosti& iz = izvoriZbirova_[i];
        QVariant v;
        if (iz.vrsta == VrstaIzvora::Kolona)
            v = kolona(red, iz.indeks);
        else
            v = vrednost(zbirovi[i].izvor, red, &s, brojStrane);
        bool ok = false;
        const double x = brojSlagac(v, &ok);
        Akum& a = s.akum[i];
        // Broj counts whatever is not Null, while the other operations take numbers only. The
        // values 5, Null, "abc" and 8 give the count 3, but the sum 13 and the smallest 5. In
        // those operations broj counts the numbers taken, and its 0 marks the first one.
        if (zbirovi[i].operacija == Operacija::Broj) {
            if (v.isValid() && !v.isNull()) ++a.broj;
            continue;
        }
        if (!ok) continue;
        a.suma.dodaj(x);
        a.najmanji = a.broj ? std::min(a.najmanji, x) : x;
        a.najveci = a.broj ? std::max(a.najveci, x) : x;
        ++a.broj;
    }
}

// The group number matters only for totals of group scope. slozi clears the page totals when a
// page starts, and the Resetuj step clears those of a group; totals of another scope run through
// the whole report.
void Slagac::resetuj(Stanje& s, Opseg opseg, int grupa) {
    const auto& zbirovi = izv_.zbirovi();
    for (std::size_t i = 0; i < zbirovi.size(); ++i)
        if (zbirovi[i].opseg == opseg && (opseg != Opseg::Grupa || zbirovi[i].grupa == grupa))
            s.akum[i] = Akum{};
}

// The steps of one row in printing order; -1 stands for the report header and the number of rows
// for the end. If the outer of two groups changes at row 5, the list has the footers of groups 1
// and 0 on row 4, then the headers of groups 0 and 1 on row 5, then the details. Only the last
// list is kept, so the returned reference holds until another row is asked for.
const std::vector<Slagac::Korak>& Slagac::koraci(int red) {
    if (red == koraciRed_) return koraci_;
    koraci_.clear();
    koraciRed_ = red;
    const int n = redova_;
    const int grupa = int(izv_.grupe().size());
    auto sekcije = [&](const std::vector<int>& sek, int r, int pocetakGrupe = -1) {
        for (int idx : sek) {
            // Only the first section of a group header carries the group's number, so the question
            // whether the group stays together is put once, before any of it is placed.
            koraci_.push_back({Korak::Sekcija, idx, r, false, pocetakGrupe});
            pocetakGrupe = -1;
        }
    };
    auto kljuc = [&](int g, int r) {
        const IzvorVrednosti& iz = izvoriGrupa_[std::size_t(g)];
        if (iz.vrsta == VrstaIzvora::Kolona) return kolona(r, iz.indeks);
        // Read without totals and with page 0: where a group begins must not depend on how the
        // pages fall.
        return vrednost(izv_.grupe()[std::size_t(g)].izvor, r, nullptr, 0);
    };
    if (red < 0) {
        sekcije(zaglavljeIzv_, -1);
        return koraci_;
    }
    if (red >= n) {
        // Without rows no group was opened, so none is closed and only the report footer follows,
        // on row -1.
        for (int g = grupa - 1; g >= 0 && n > 0; --g) {
            sekcije(podnozjaGrupa_[std::size_t(g)], n - 1);
            koraci_.push_back({Korak::Zatvori, g, n - 1});
        }
        sekcije(podnozjeIzv_, n - 1);
        return koraci_;
    }
    int pocetak = 0;
    if (red > 0) {
        // Starts as "no group changed". The outermost group with a new key then decides, and all
        // groups inside it end and begin again with it, even if their own keys are the same.
        pocetak = grupa;
        for (int g = 0; g < grupa; ++g)
            if (kljuc(g, red) != kljuc(g, red - 1)) {
                pocetak = g;
                break;
            }
        for (int g = grupa - 1; g >= pocetak; --g) {
            sekcije(podnozjaGrupa_[std::size_t(g)], red - 1);
            koraci_.push_back({Korak::Zatvori, g, red - 1});
        }
    }
    for (int g = pocetak; g < grupa; ++g) {
        // The clearing stands after the old group's footers, which still show its totals, and
        // before the new group's first row is added.
        koraci_.push_back({Korak::Resetuj, g, red});
        koraci_.push_back({Korak::Otvori, g, red});
        sekcije(zaglavljaGrupa_[std::size_t(g)], red, g);
    }
    if (detalji_.empty()) {
        // Without detail sections, as in a summary, the row still has to enter the totals.
        koraci_.push_back({Korak::Akumuliraj, 0, red});
    } else {
        const std::size_t prvi = koraci_.size();
        sekcije(detalji_, red);
        // The row is added together with its first detail section and not as a step before it, so
        // that a row moved to the next page counts in that page's totals.
        koraci_[prvi].akumuliraj = true;
    }
    return koraci_;
}

bool Slagac::vidljiva(const Sekcija& sek, int red, const Stanje& s, int brojSlagac) {
    if (!sek.vidljiva) return false;
    if (!sek.uslov) return true;
    const KontekstSlagaca k(*this, red, &s, brojSlagac);
    return sek.uslov(k);
}

QString Slagac::tekstZaPrikaz(const QString& t) const {
    // The 7-bit texts write the at sign as the character 170 (their "@" is a letter).
    return izv_.tekstoviUYu ? modFont::ZaPrikaz(t).replace(QChar(170), u'@') : t;
}

// Lays a subreport as one page without margins, tall enough to hold it whole, and keeps it by its
// pod. It is laid once for the whole report, so it looks the same on each row that shows it.
const Slagac::SlozenPod& Slagac::slozenPod(const Objekat& o) {
    const auto it = podovi_.constFind(o.pod.get());
    if (it != podovi_.constEnd()) return *it;
    Izvestaj iz = *o.pod->izvestaj;
    if (iz.ime.isEmpty() && !izv_.ime.isEmpty()) iz.ime = izv_.ime + u'.' + o.ime;  // its misses
    iz.strana.levo = iz.strana.desno = iz.strana.gore = iz.strana.dole = 0;
    iz.strana.visina = 100'000'000;
    StranicaModel m(iz, *o.pod->podaci);
    SlozenPod p;
    // The page is shared and outlives the model that made it, which ends with this function.
    p.strana = m.stranica(0);
    if (p.strana)
        for (const Stavka& st : p.strana->stavke)
            p.visina = std::max(p.visina, st.vrsta == Stavka::Linija
                                              ? std::max(st.linija.y1(), st.linija.y2())
                                              : st.mesto.y() + st.mesto.height());
    return *podovi_.insert(o.pod.get(), p);
}

// The section's own or computed height, stretched to the lowest end of its growing texts and
// subreports. In a section 300 high, a text at 200 that needs 240 makes the height 440. It never
// gets smaller than the starting height.
int Slagac::visina(const Sekcija& sek, int red, const Stanje& s, int brojSlagac) {
    const KontekstSlagaca k(*this, red, &s, brojSlagac);
    int h = sek.visinaPo ? sek.visinaPo(k) : sek.visina;
    for (const Objekat& o : sek.objekti) {
        if (o.vrsta == VrstaObjekta::Podizvestaj && o.pod && o.vidljiv && (!o.uslov || o.uslov(k)))
            h = std::max(h, o.vrh + slozenPod(o).visina);
        if (!o.mozeRasti || !o.vidljiv) continue;
        if (o.vrsta != VrstaObjekta::Tekst && o.vrsta != VrstaObjekta::Polje) continue;
        if (o.uslov && !o.uslov(k)) continue;
        // Measured as it is drawn: a 7-bit value in its letters.
        QString t = o.vrsta == VrstaObjekta::Tekst
                        ? tekstZaPrikaz(o.tekst)
                        : tekstVrednosti(vrednost(o.izvor, red, &s, brojSlagac), o.format);
        if (o.vrsta == VrstaObjekta::Polje && izv_.poljaUYu) t = tekstZaPrikaz(t);
        h = std::max(h, o.vrh + visinaTeksta(o, t));
    }
    return h;
}

void Slagac::postavi(const Sekcija& sek, int red, const Stanje& s, int brojSlagac, int y, int h,
                     Stranica& izlaz) {
    const int x = izv_.strana.levo;
    const KontekstSlagaca k(*this, red, &s, brojSlagac);
    // How much the section grew beyond its starting height: 140 for one that went from 300 to 440.
    // Lines, frames and pictures marked doDnaSekcije are lengthened by it, so that they still
    // reach the bottom.
    const int rast = h - (sek.visinaPo ? sek.visinaPo(k) : sek.visina);
    for (const Objekat& o : sek.objekti) {
        if (!o.vidljiv || (o.uslov && !o.uslov(k))) continue;
        if (o.vrsta == VrstaObjekta::Podizvestaj) {
            if (!o.pod) continue;
            const SlozenPod& p = slozenPod(o);
            if (!p.strana) continue;
            // Each item is copied before it is moved into place, because the laid subreport is
            // used again at other places.
            for (Stavka st : p.strana->stavke) {
                st.mesto.translate(x + o.levo, y + o.vrh);
                st.linija.translate(x + o.levo, y + o.vrh);
                izlaz.stavke.push_back(std::move(st));
            }
            continue;
        }
        Stavka st;
        st.objekat = o.ime;
        st.sekcija = sek.ime;
        st.boja = o.boja;
        st.debljina = o.debljina;
        switch (o.vrsta) {
            case VrstaObjekta::Tekst:
            case VrstaObjekta::Polje: {
                st.vrsta = Stavka::Tekst;
                QString t;
                if (o.vrsta == VrstaObjekta::Tekst) {
                    t = o.tekst;
                    // The page number is known now, the page count is not. On page 3 the text
                    // "{N}/{M}" becomes "3/" and the mark, and StranicaModel::tekst later puts the
                    // count in its place.
                    t.replace(kN, QString::number(brojSlagac));
                    t.replace(kM, kMestoUkupno);
                } else if (o.izvor.compare(Izvor::UkupnoStrana, Qt::CaseInsensitive) == 0) {
                    t = kMestoUkupno;
                } else {
                    t = tekstVrednosti(vrednost(o.izvor, red, &s, brojSlagac), o.format);
                }
                st.ukupnoStrana = t.contains(kMestoUkupno);
                st.tekst = o.vrsta == VrstaObjekta::Tekst || izv_.poljaUYu ? tekstZaPrikaz(t) : t;
                st.font = o.font;
                st.poravnanje = o.poravnanje;
                st.prelom = o.mozeRasti;
                // A growing text takes the height its text needs, not the rest of the
                // section: it stands over nothing below it.
                const int visina = o.mozeRasti ? visinaTeksta(o, st.tekst) : o.visina;
                st.mesto = QRect(x + o.levo, y + o.vrh, o.sirina, visina);
                break;
            }
            case VrstaObjekta::Linija:
                st.vrsta = Stavka::Linija;
                st.linija = QLine(x + o.levo, y + o.vrh, x + o.levo + o.sirina,
                                  y + o.vrh + o.visina + (o.doDnaSekcije ? rast : 0));
                break;
            case VrstaObjekta::Podizvestaj:
                break;
            case VrstaObjekta::Okvir:
            case VrstaObjekta::Slika:
                st.vrsta = o.vrsta == VrstaObjekta::Okvir ? Stavka::Okvir : Stavka::Slika;
                st.mesto =
                    QRect(x + o.levo, y + o.vrh, o.sirina, o.visina + (o.doDnaSekcije ? rast : 0));
                st.putanja = o.putanja;
                st.slika = o.slika;
                break;
        }
        izlaz.stavke.push_back(std::move(st));
    }
}

// Measures a group in a trial run from the current step to the group's closing, footers included.
// The state comes by value, so the real run is not disturbed, and totals are cleared and added as
// in slozi, since conditions and heights may depend on them. It gives up once the sum passes
// granica: the caller then only needs to know that the group is too tall.
int Slagac::visinaGrupe(Stanje s, int g, int granica, int brojSlagac) {
    int ukupno = 0;
    const int n = redova_;
    bool prvi = true;
    while (s.red <= n && ukupno <= granica) {
        const auto& kk = koraci(s.red);
        if (std::size_t(s.korak) >= kk.size()) {
            ++s.red;
            s.korak = 0;
            continue;
        }
        const Korak k = kk[std::size_t(s.korak++)];
        if (k.tip == Korak::Zatvori && k.indeks == g && !prvi) break;
        prvi = false;
        if (k.tip == Korak::Resetuj) resetuj(s, Opseg::Grupa, k.indeks);
        if (k.tip == Korak::Akumuliraj || k.akumuliraj) akumuliraj(s, k.red, brojSlagac);
        if (k.tip != Korak::Sekcija) continue;
        const Sekcija& sek = izv_.sekcije()[std::size_t(k.indeks)];
        if (vidljiva(sek, k.red, s, brojSlagac)) ukupno += visina(sek, k.red, s, brojSlagac);
    }
    return ukupno;
}

// Lays one page from the state s and returns true when another page follows, with s left where
// that page begins. Without izlaz nothing is drawn, but the same heights and breaks are worked
// out, so counting and drawing agree on the pages.
bool Slagac::slozi(Stanje& s, int brojSlagac, Stranica* izlaz) {
    const auto& sve = izv_.sekcije();
    const int n = redova_;
    const int vrhTela = izv_.strana.gore;
    const int dnoStrane = izv_.strana.visinaPapira() - izv_.strana.dole;
    const int dnoTela = dnoStrane - visinaPodnozjaStrane_;
    resetuj(s, Opseg::Strana, -1);

    int y = vrhTela;
    auto stavi = [&](const Sekcija& sek, int red, int h) {
        if (izlaz) postavi(sek, red, s, brojSlagac, y, h, *izlaz);
        y += h;
    };
    // The page header, and group headers again on a page that starts inside their group. On
    // the first page it follows the report header.
    auto zaglavlje = [&] {
        const int pocetak = y;
        // The headers show the row the page begins with. At the end of the report s.red is one
        // past the last row, so it is drawn back to that one.
        const int red = std::clamp(s.red, 0, std::max(n - 1, 0));
        for (int idx : zaglavljeStrane_) {
            const Sekcija& sek = sve[std::size_t(idx)];
            if (vidljiva(sek, red, s, brojSlagac)) stavi(sek, red, visina(sek, red, s, brojSlagac));
        }
        for (std::size_t g = 0; g < s.otvorena.size(); ++g) {
            if (!s.otvorena[g] || !izv_.grupe()[g].ponoviZaglavlje) continue;
            for (int idx : zaglavljaGrupa_[g]) {
                const Sekcija& sek = sve[std::size_t(idx)];
                if (vidljiva(sek, red, s, brojSlagac))
                    stavi(sek, red, visina(sek, red, s, brojSlagac));
            }
        }
        return y - pocetak;
    };
    int pocetakTela = vrhTela;
    // A page that starts at a row gets its header at once. When the report header is still to
    // come, the header waits until s.red reaches 0 in the loop below.
    if (s.red >= 0) pocetakTela += zaglavlje();
    bool prazno = true;
    bool dalje = false;
    while (s.red <= n) {
        const auto& kk = koraci(s.red);
        if (std::size_t(s.korak) >= kk.size()) {
            ++s.red;
            s.korak = 0;
            if (s.red == 0) pocetakTela += zaglavlje();
            continue;
        }
        // A copy, because visinaGrupe runs ahead through other rows and refills the list that
        // koraci returned.
        const Korak k = kk[std::size_t(s.korak)];
        switch (k.tip) {
            case Korak::Akumuliraj:
                akumuliraj(s, k.red, brojSlagac);
                break;
            case Korak::Resetuj:
                resetuj(s, Opseg::Grupa, k.indeks);
                break;
            case Korak::Otvori:
                s.otvorena[std::size_t(k.indeks)] = 1;
                break;
            case Korak::Zatvori:
                s.otvorena[std::size_t(k.indeks)] = 0;
                break;
            case Korak::Sekcija: {
                const Sekcija& sek = sve[std::size_t(k.indeks)];
                if (!vidljiva(sek, k.red, s, brojSlagac)) {
                    // Hiding a section does not take its row out of the totals.
                    if (k.akumuliraj) akumuliraj(s, k.red, brojSlagac);
                    break;
                }
                const int h = visina(sek, k.red, s, brojSlagac);
                // The first section of the body is placed whatever its height. If a section taller
                // than the page were moved on, each new page would refuse it again and the layout
                // would not end.
                if (!prazno) {
                    bool prelom = s.prelomPre || sek.noviListPre || y + h > dnoTela;
                    if (!prelom && k.pocetakGrupe >= 0 &&
                        izv_.grupe()[std::size_t(k.pocetakGrupe)].zadrziZajedno) {
                        // The group moves to a new page when it fits there but not here.
                        const int telo = dnoTela - pocetakTela;
                        // With the body from 1000 to 9000 and y at 7000, a group of 3000 would end
                        // at 10000 and moves to a new page. A group of 8500 would not fit into the
                        // 8000 of a new page either, so it starts here and is split.
                        const int hg = visinaGrupe(s, k.pocetakGrupe, telo, brojSlagac);
                        prelom = y + hg > dnoTela && hg <= telo;
                    }
                    if (prelom) {
                        dalje = true;
                        break;
                    }
                }
                s.prelomPre = false;
                // Added after the decision to break and before drawing: a section that moves on is
                // not counted here, and a placed one shows totals with its own row in them. After
                // rows of 5 and 8, the second shows 13.
                if (k.akumuliraj) akumuliraj(s, k.red, brojSlagac);
                stavi(sek, k.red, h);
                if (k.red >= 0) s.poslednji = k.red;
                prazno = false;
                // Only noted here; the break comes with the next visible section. If none follows,
                // no empty page is added at the end.
                if (sek.noviListPosle) s.prelomPre = true;
                break;
            }
        }
        // Leaves without advancing s.korak, so the section that did not fit is the first step of
        // the next page.
        if (dalje) break;
        ++s.korak;
    }

    // The footer stands at the bottom of the page wherever the body ended. It reads the last row
    // placed, since s.red may already point to a row of the next page.
    y = dnoStrane - visinaPodnozjaStrane_;
    const int redPodnozja = std::max(s.poslednji, 0);
    for (int idx : podnozjeStrane_) {
        const Sekcija& sek = sve[std::size_t(idx)];
        if (sek.vidljiva && vidljiva(sek, redPodnozja, s, brojSlagac))
            stavi(sek, redPodnozja, sek.visina);
    }
    return dalje;
}

// Gives a page, counted from 0, or nullptr past the end. It takes a kept page, or lays pages
// forward until the wanted one is reached, or lays a known one again. A page that drops out of the
// kept ones lives on as long as a caller holds it.
std::shared_ptr<const Stranica> Slagac::stranica(int i) {
    if (i < 0) return nullptr;
    for (const auto& [b, st] : kes_)
        if (b == i) return st;
    while (slozeno_ <= i && !kraj_) {
        const int brojSlagac = slozeno_ + 1;
        // slozi changes the state it is given, so it gets a copy; the stored one is needed to lay
        // this page again.
        Stanje s = pocetci_[std::size_t(slozeno_)];
        auto st = std::make_shared<Stranica>();
        st->broj = brojSlagac;
        const bool dalje = slozi(s, brojSlagac, st.get());
        ++slozeno_;
        if (dalje)
            pocetci_.push_back(std::move(s));
        else
            kraj_ = true;
        kes_.emplace_front(brojSlagac - 1, st);
        if (kes_.size() > kKesStrana) kes_.pop_back();
        if (brojSlagac - 1 == i) return st;
    }
    if (i >= slozeno_) return nullptr;
    Stanje s = pocetci_[std::size_t(i)];
    auto st = std::make_shared<Stranica>();
    st->broj = i + 1;
    // The result is ignored: whether a page follows was settled when this one was first laid.
    slozi(s, i + 1, st.get());
    kes_.emplace_front(i, st);
    if (kes_.size() > kKesStrana) kes_.pop_back();
    return st;
}

// Goes on from the last known page to the end and stores the start of each page, so stranica can
// later draw any of them directly. Once the end is known the answer is immediate.
int Slagac::brojStrana() {
    while (!kraj_) {
        Stanje s = pocetci_[std::size_t(slozeno_)];
        const bool dalje = slozi(s, slozeno_ + 1, nullptr);
        ++slozeno_;
        if (dalje)
            pocetci_.push_back(std::move(s));
        else
            kraj_ = true;
    }
    return slozeno_;
}

// StranicaModel

StranicaModel::StranicaModel(const Izvestaj& izvestaj, const RecordSet& podaci)
    : slagac_(std::make_unique<Slagac>(izvestaj, podaci)) {}
StranicaModel::~StranicaModel() = default;

const PodesavanjeStrane& StranicaModel::podesavanje() const { return slagac_->izvestaj().strana; }
int StranicaModel::sirinaPapira() const { return podesavanje().sirinaPapira(); }
int StranicaModel::visinaPapira() const { return podesavanje().visinaPapira(); }
std::shared_ptr<const Stranica> StranicaModel::stranica(int i) { return slagac_->stranica(i); }
int StranicaModel::brojStrana() { return slagac_->brojStrana(); }
int StranicaModel::poznatoStrana() const { return slagac_->poznatoStrana(); }
bool StranicaModel::prebrojano() const { return slagac_->prebrojano(); }

QString StranicaModel::tekst(const Stavka& s) {
    // Asking for the count may lay out the whole rest of the report, so a text without the mark is
    // returned before that.
    if (!s.ukupnoStrana) return s.tekst;
    QString t = s.tekst;
    return t.replace(kMestoUkupno, QString::number(brojStrana()));
}

// A name comes up once for each time its section was placed on the page. The pointers lead into
// stavke and hold only while the page exists unchanged.
std::vector<const Stavka*> Stranica::objekta(const QString& ime) const {
    std::vector<const Stavka*> r;
    for (const Stavka& s : stavke)
        if (s.objekat.compare(ime, Qt::CaseInsensitive) == 0) r.push_back(&s);
    return r;
}

const Stavka* Stranica::prva(const QString& ime) const {
    for (const Stavka& s : stavke)
        if (s.objekat.compare(ime, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

}  // namespace zorel::report
