-- Company 1 sends through Park: an e-invoice account that sends to drafts, an e-archive account and an
-- e-despatch account, all on the test integrator ({URL} is its address). Every other account is switched
-- off, so that one tick sends exactly these.
UPDATE EINVENTEGRATOR SET AUTOSEND = 0, AUTOSENDERECEIPT = 0, SENDINGTIME = 0;

INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (21, 1, 'PARK', 4, 'Park e-Fatura hesabı (taslak)', 1, 'ANADOLU01', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', 'urn:mail:defaultpk@anadolugida.com.tr', 'anadolu&<park>',
    'Park&<Gizli>''Parola', '{URL}/park/EFaturaService', '', '2024-01-01 00:00:00', NULL, NULL, 1, 0, NULL, 0, 1);
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (22, 1, 'PARK_eArsiv', 4, 'Park e-Arşiv hesabı', 1, 'ANADOLU01', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', '', 'anadolu&<park>', 'Park&<Gizli>''Parola',
    '{URL}/park/EFaturaService', '', '2024-01-01 00:00:00', '2024-01-01 00:00:00', NULL, 1, 1, NULL, 0, 1);
INSERT INTO EINVENTEGRATOR (UNIID, COMPANYID, ENTEGRATORCODE, PROVIDERID, DESCRIPTION, ISDEFAULT, CORPORATECODE,
    COMPANYNAME, TCVKN, ETIKET, ETIKETPK, USERNAME, PASSWORD, WSURL, DESPATCH_WSURL, EFATURAREGISTERDATE,
    EARSIVREGISTERDATE, EIRSALIYEREGISTERDATE, AUTOSEND, AUTOSENDERECEIPT, AUTOSENDDATE, SENDINGTIME,
    DOCSENDTODRAFT)
VALUES (23, 1, 'PARK_eIrsaliye', 4, 'Park e-İrsaliye hesabı', 1, 'ANADOLU01', 'Anadolu Gıda Sanayi ve Ticaret A.Ş.',
    '', 'urn:mail:defaultgb@anadolugida.com.tr', '', 'anadolu&<park>', 'Park&<Gizli>''Parola',
    '{URL}/park/EFaturaService', '{URL}/park/EIrsaliyeService', NULL, NULL, '2024-03-01 00:00:00', 1, 0, NULL, 0,
    0);

-- The e-archive customer with an address Park mails the invoice to.
UPDATE ACT SET EMAIL = 'ayse&<yilmaz>@ornek.com.tr' WHERE COMPANYID = 1 AND ACTID = 3;
