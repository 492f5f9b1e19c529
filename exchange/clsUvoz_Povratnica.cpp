// The return to a supplier from its exchange file, through the return's own class.
#include "exchange/clsUvoz.h"

#include "exchange/UvozPomocnici.h"

#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/OdlozenePoruke.h"
#include "data/Transakcija.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel {
namespace msf = modStandardneFunkcije;
using namespace uvoz;

namespace {

// The local row of `tabela` whose `kolona` is exactly `vrednost` (the first by id); 0 for none
// or an empty value. The names are this file's own.
int tacno(const char* tabela, const char* kljuc, const char* kolona, const QString& vrednost) {
    if (vrednost.isEmpty()) return 0;
    return nadji(s("SELECT MIN(") + s(kljuc) + s(") FROM ") + s(tabela) + s(" WHERE ") + s(kolona) +
                     s(" = :v"),
                 {{s("v"), vrednost}});
}

}  // namespace

int clsUvoz::Access_UveziPovratnicuDobavljacu(const QString& fajl) {
    if (fajl.isEmpty() || fajl.right(3).toUpper() != s("MDB")) return 0;
    otvoriFajlUvoza(fajl);
    ucitaneGrupe_ = false;
    grupePoRedBr_.clear();
    poNazivu_ = false;
    proveriFajlUvoza(conAccess.db(),
                     {{"Zu_Pov", {s("Zup_Id"), s("Pl_Id"), s("Zup_Br_Dok"), s("Zup_Datum")}},
                      {"Su_Pov",
                       {s("Zup_Id"), s("Rob_Id"), s("Sup_Red_Br"), s("Sup_Kolicina"), s("Sup_Cena"),
                        s("Sup_Prod_Cena")}},
                      {"Pravna_Lica", {s("Pl_Id"), s("Pl_Naziv"), s("Pl_PIB")}},
                      {"Roba", {s("Rob_Id"), s("Rob_Sifra")}}},
                     s("povratnica dobavlja~u"));
    const RecordSet z = izFajla(s("SELECT * FROM Zu_Pov ORDER BY Zup_Id"), QVariant());
    if (z.Eof()) throw Greska(kIzvorUvoz, s("U fajlu nema povratnice."));
    // The firm's default location, else the one chosen; none: nothing made, nothing said.
    const int zlg = podrazumevaniLager();
    if (zlg <= 0) return 0;
    // One transaction: a refused number or a class's refusal leaves nothing behind; the
    // classes' messages are shown once it has ended.
    Poruke::OdlozenePoruke poruke;
    Transakcija t;
    red_ = 0;
    // The supplier by its exact tax number, else made with its place and country by name.
    const RecordSet pl =
        redAkoIma("Pravna_Lica", "Pl_Id", qint64(msf::DajBrojPolja(z.value(s("Pl_Id")))));
    int dobavljac = ima(pl) ? tacno("Pravna_Lica", "Pl_Id", "Pl_PIB", tekst(pl, "Pl_PIB")) : 0;
    if (ima(pl) && dobavljac <= 0) {
        const RecordSet m =
            redAkoIma("Mesta", "Mes_Id", qint64(msf::DajBrojPolja(polje(pl, "Mes_Id"))));
        const RecordSet d =
            ima(m) ? redAkoIma("Drzave", "Drz_Id", qint64(msf::DajBrojPolja(polje(m, "Drz_Id"))))
                   : RecordSet();
        int drz = ima(d) ? tacno("Drzave", "Drz_Id", "Drz_NAZIV", tekst(d, "Drz_NAZIV")) : 0;
        if (ima(d) && drz <= 0) drz = novaDrzava(d);
        int mes = ima(m) ? tacno("Mesta", "Mes_Id", "MES_NAZIV", tekst(m, "MES_NAZIV")) : 0;
        if (ima(m) && mes <= 0) mes = novoMesto(m, drz);
        dobavljac = novoPravnoLice(pl, mes);
    }
    const QDateTime datum = z.value(s("Zup_Datum")).isNull()
                                ? Sat::danas().startOfDay()
                                : ProveraUvoza::Datum(0, s("datum"), z.value(s("Zup_Datum")));
    clsPovratnicaDobavljacu p;
    // The sender's number is a proposal here: taken in this firm and year, the next free one.
    p.strPredlozeniBrdok = tekst(z, "Zup_Br_Dok");
    const int zup = p.Dodaj(std::max(dobavljac, 0), 0, zlg, 0, 0,
                            clsPovratnicaDobavljacu::SledeciRedniBroj(datum.date().year()),
                            tekst(z, "Zup_Br_Dok"), datum, QString(), false);
    if (zup <= 0) throw Greska(kIzvorUvoz, s("Povratnica nije upisana."));
    RecordSet st = izFajla(s("SELECT * FROM Su_Pov WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id"),
                           z.value(s("Zup_Id")));
    double ukupno = 0;
    for (red_ = 1; !st.Eof(); st.MoveNext(), ++red_) {
        const BrojeviStavke b =
            brojeviStavke(st, red_, "Sup_Kolicina", {"Sup_Cena", "Sup_Prod_Cena"}, "", ukupno);
        const double prodajna = ProveraUvoza::Broj(red_, s("cena"), st.value(s("Sup_Prod_Cena")),
                                                   ProveraUvoza::Opseg::NeNegativan);
        const RecordSet r =
            redFajla("Roba", "Rob_Id", qint64(msf::DajBrojPolja(st.value(s("Rob_Id")))));
        if (r.Eof())
            throw Greska(kIzvorUvoz,
                         s("Artikal stavke ") + QString::number(red_) + s(" nije u fajlu."));
        const auto id = [&](const char* kolona) {
            return int(msf::DajBrojPolja(polje(r, kolona)));
        };
        // The group of the file's ordinal in this firm, made once when missing.
        const int grp = grupaPrenosa(id("Grp_Id"), polje(r, "Tr_Id"));
        // One of another group takes the file's group, barcode and name; a new one has no
        // producer.
        const int robId = robaPoSifri(r, grp, true, {}).id;
        // Numbered in the file's order.
        if (p.DodajStavku(zup, robId, 0, red_, b.kolicina, b.cena, prodajna) <= 0)
            throw Greska(kIzvorUvoz, s("Stavka ") + QString::number(red_) + s(" nije upisana."));
    }
    proveriUpisano(s("Zu_Pov"), "Zup_Id", zup, "Zup_Id", 0);
    proveriUpisano(s("Su_Pov"), "Zup_Id", zup, "Sup_Red_Br, Sup_Id", 1);
    t.Potvrdi();
    conAccess.Zatvori();
    return zup;
}

}  // namespace zorel
