-- @verzija 1
-- Outgoing advance invoices: the header of both kinds (by value and with goods), the goods
-- lines, the revenue lines per goods type and tax rate, and the closing rows against regular
-- and retail invoices. A header goes with its lines and revenue lines through its class, and
-- only while no payment link or closing row names it; a regular invoice takes its closing rows
-- with it. Retail invoices are kept by a later folder: their rows are joined on equality.
CREATE TABLE Zia_Rac (
    Zia_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Por_Id INTEGER REFERENCES Porezi,
    Tr_Id INTEGER REFERENCES Tekuci_Racuni,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Zia_Red_Br INTEGER,
    Zia_Br_Dok VARCHAR(15),
    Zia_Datum DATETIME,
    Zia_Vrednost DOUBLE PRECISION DEFAULT 0,
    Zia_Porez DOUBLE PRECISION,
    Zia_Ima_Porez LOGICKI DEFAULT -1 NOT NULL,
    Zia_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zia_NAPOMENA VARCHAR(4000)
);
CREATE INDEX IX_Zia_Rac_Kom ON Zia_Rac (Kom_Id, Zia_Datum);
CREATE TABLE Sia_Rac (
    Sia_Id @ID@,
    Zia_Id INTEGER NOT NULL REFERENCES Zia_Rac,
    Rob_Id INTEGER REFERENCES Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Sia_Red_Br INTEGER,
    Sia_Opis VARCHAR(300),
    Sia_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sia_Pros_Cen DOUBLE PRECISION DEFAULT 0,
    Sia_Cena DOUBLE PRECISION DEFAULT 0,
    Sia_Rabat DOUBLE PRECISION DEFAULT 0,
    Sia_Porez DOUBLE PRECISION DEFAULT 0,
    Sia_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Sia_Rac_Zia ON Sia_Rac (Zia_Id);
CREATE TABLE Ir_Avansni_Prihodi (
    Iap_Id @ID@,
    Zia_Id INTEGER NOT NULL REFERENCES Zia_Rac,
    Tr_Id INTEGER REFERENCES Tipovi_Roba,
    Por_Id INTEGER REFERENCES Porezi,
    Iap_Iznos DOUBLE PRECISION DEFAULT 0,
    Iap_Porez DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Ir_Avansni_Prihodi_Zia ON Ir_Avansni_Prihodi (Zia_Id);
CREATE TABLE Zir_Avansi (
    Zira_Id @ID@,
    Zia_Id INTEGER NOT NULL REFERENCES Zia_Rac,
    Zir_Id INTEGER NOT NULL REFERENCES Zi_Rac ON DELETE CASCADE,
    Por_Id INTEGER REFERENCES Porezi,
    Zira_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zir_Avansi_Zia ON Zir_Avansi (Zia_Id);
CREATE INDEX IX_Zir_Avansi_Zir ON Zir_Avansi (Zir_Id);
CREATE TABLE Zim_Avansi (
    Zima_Id @ID@,
    Zia_Id INTEGER NOT NULL REFERENCES Zia_Rac,
    Zim_Id INTEGER NOT NULL,
    Por_Id INTEGER REFERENCES Porezi,
    Zima_Iznos DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Zim_Avansi_Zia ON Zim_Avansi (Zia_Id);
CREATE INDEX IX_Zim_Avansi_Zim ON Zim_Avansi (Zim_Id);
