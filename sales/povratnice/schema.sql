-- @verzija 1
-- Customer returns: the header (buyer, stock location and warehouse, the invoice the goods were
-- sold on) and the returned lines with their purchase and selling prices.
CREATE TABLE Zi_Pov (
    Zip_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Pj_Id_Kupca INTEGER REFERENCES Poslovne_Jedinice,
    Fl_Id INTEGER REFERENCES Fizicka_Lica,
    Fl_Id_Prodavac INTEGER REFERENCES Fizicka_Lica,
    Zlg_Id INTEGER NOT NULL REFERENCES Zag_Lag,
    Mag_Id INTEGER REFERENCES Magacini,
    Zir_Id INTEGER REFERENCES Zi_Rac,
    Zip_Red_Br INTEGER,
    Zip_Br_Dok VARCHAR(20),
    Zip_Datum DATETIME,
    Zip_Napomena VARCHAR(250),
    Zip_Proknjizeno_Rob LOGICKI DEFAULT 0 NOT NULL,
    Zip_Proknjizeno_Fin LOGICKI DEFAULT 0 NOT NULL,
    Zip_Storno LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zi_Pov_Kom_Datum ON Zi_Pov (Kom_Id, Zip_Datum);
CREATE INDEX IX_Zi_Pov_Zlg_Datum ON Zi_Pov (Zlg_Id, Zip_Datum);
CREATE TABLE Si_Pov (
    Sip_Id @ID@,
    Zip_Id INTEGER NOT NULL REFERENCES Zi_Pov ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Sip_Red_Br INTEGER,
    Sip_Kolicina DOUBLE PRECISION DEFAULT 0,
    Sip_Cena DOUBLE PRECISION DEFAULT 0,
    Sip_Prod_Cena DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Si_Pov_Zip ON Si_Pov (Zip_Id, Sip_Red_Br);
-- The document type of the returns names their header table.
UPDATE Dokument SET Dok_Tabela = 'Zi_Pov' WHERE Dok_Oznaka = 'IPOV';
