-- @verzija 1
-- Goods receipts: the header may be linked to the incoming invoice that bills it; its lines go
-- with it. Applied after the incoming invoices, which the link references.
CREATE TABLE Zu_Pri (
    Zup_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zur_Id INTEGER REFERENCES Zu_Rac,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Pl_Id_Proizvodjac INTEGER REFERENCES Pravna_Lica,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zup_Red_Br INTEGER,
    Zup_Br_Dok VARCHAR(50),
    Zup_Datum DATETIME,
    Zup_Datum_Prijema DATETIME,
    Zup_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zup_Napomena VARCHAR(250),
    Zup_PDV LOGICKI DEFAULT 0 NOT NULL,
    Zup_Ino LOGICKI DEFAULT 0 NOT NULL,
    Zup_Proknjizeno LOGICKI DEFAULT 0 NOT NULL,
    Zup_Rbr_Kalk INTEGER DEFAULT 0
);
CREATE INDEX IX_Zu_Pri_Zur ON Zu_Pri (Zur_Id);
CREATE INDEX IX_Zu_Pri_Kom ON Zu_Pri (Kom_Id, Zup_Red_Br);
CREATE TABLE Su_Pri (
    Sup_Id @ID@,
    Zup_Id INTEGER NOT NULL REFERENCES Zu_Pri ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sup_Red_Br INTEGER,
    Sup_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sup_Nab_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Rabat DOUBLE PRECISION DEFAULT 0,
    Sup_Zav_Tr DOUBLE PRECISION DEFAULT 0,
    Sup_Neto_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Vrednost DOUBLE PRECISION DEFAULT 0,
    Sup_Prod_Cen DOUBLE PRECISION DEFAULT 0,
    Sup_Odbija_PDV LOGICKI DEFAULT -1 NOT NULL
);
CREATE INDEX IX_Su_Pri_Zup ON Su_Pri (Zup_Id, Sup_Red_Br);
