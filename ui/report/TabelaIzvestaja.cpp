#include "ui/report/TabelaIzvestaja.h"

namespace zorel::report {

void DodajTabelu(Izvestaj& r, Sekcija& naslovi, Sekcija& detalji, Sekcija* ukupno,
                 std::initializer_list<KolonaTabele> kolone, const OpcijeTabele& o) {
    const int visinaBroja = 220;
    int i = 0;
    for (const KolonaTabele& k : kolone) {
        const QString polje = QString::fromLatin1(k.polje);
        if (!k.bezNaslova) {
            const QString n = QString::number(++i);
            const int sirina = k.sirinaNaslova > 0 ? k.sirinaNaslova : k.sirina;
            naslovi.okvir(QStringLiteral("boxNaslov") + n, k.levo, k.vrhNaslova, sirina,
                          o.visinaNaslova - k.vrhNaslova);
            if (o.brojevi) {
                naslovi.okvir(QStringLiteral("boxBroj") + n, k.levo, o.visinaNaslova, sirina,
                              visinaBroja);
                naslovi
                    .tekst(QStringLiteral("lblBroj") + n, k.levo, o.visinaNaslova + 10, sirina,
                           visinaBroja - 20, n, fontTabele(o.velicinaNaslova))
                    .poravnanje = Poravnanje::Centar;
            }
            for (int red = 0; red < 3; ++red)
                if (*k.naslov[red])
                    naslovi
                        .tekst(QStringLiteral("lblNaslov") + n + u'_' + QString::number(red + 1),
                               k.levo + 10, 30 + red * 220, sirina - 20, 220,
                               QString::fromLatin1(k.naslov[red]),
                               fontTabele(o.velicinaNaslova, true))
                        .poravnanje = Poravnanje::Centar;
        }
        if (polje.isEmpty()) continue;
        Objekat& f = detalji.polje(QStringLiteral("fld") + polje, polje, k.levo + 20, 0,
                                   k.sirina - 40, o.visinaReda, fontTabele(o.velicinaPolja));
        const bool ceo = polje.compare(QStringLiteral("RED_BR"), Qt::CaseInsensitive) == 0 ||
                         polje.compare(QStringLiteral("REDBR"), Qt::CaseInsensitive) == 0;
        const bool kolicina = polje.compare(QStringLiteral("KOLICINA"), Qt::CaseInsensitive) == 0;
        if (k.tekstualna) {
            f.mozeRasti = true;
        } else {
            f.poravnanje = Poravnanje::Desno;
            f.format = ceo        ? QStringLiteral("0")
                       : kolicina ? QString::fromLatin1(kFormatKolicine)
                                  : o.format;
        }
        if (!k.zbir || !ukupno) continue;
        const QString zbir = QStringLiteral("Suma_") + polje;
        r.zbir(zbir, polje);
        Objekat& z =
            ukupno->polje(QStringLiteral("fld") + zbir, zbir, k.levo + 20, o.vrhZbira,
                          k.sirina - 40, o.visinaReda + 30, fontTabele(o.velicinaPolja, true));
        z.poravnanje = Poravnanje::Desno;
        z.format = kolicina ? QString::fromLatin1(kFormatKolicine) : o.format;
    }
}

}  // namespace zorel::report
