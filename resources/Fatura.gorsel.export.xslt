<?xml version="1.0" encoding="UTF-8"?>
<!-- Morvant: ihracat faturası görünümü. Belgeyi okunur bir HTML sayfası olarak gösterir. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:inv="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
    xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"
    xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
    exclude-result-prefixes="inv cac cbc">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:decimal-format name="tr" decimal-separator="," grouping-separator="."/>

  <xsl:template match="/">
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=UTF-8"/>
        <title>e-FATURA (İHRACAT) <xsl:value-of select="/*/cbc:ID"/></title>
        <style type="text/css">
body { font-family: Arial, Helvetica, sans-serif; font-size: 12px; color: #222; margin: 24px; }
table { border-collapse: collapse; }
.head { width: 100%; }
.head td { vertical-align: top; padding: 4px; }
.party { width: 40%; }
.party .name { font-weight: bold; font-size: 13px; }
.logo { text-align: center; width: 20%; }
.title { font-size: 18px; font-weight: bold; margin: 4px 0; }
.info td { border: 1px solid #999; padding: 2px 6px; }
.info td.key { font-weight: bold; background: #eef1f6; }
.lines { width: 100%; margin-top: 12px; }
.lines th { background: #163a70; color: #fff; padding: 4px; border: 1px solid #163a70; }
.lines td { border: 1px solid #999; padding: 3px 4px; }
.num { text-align: right; white-space: nowrap; }
.totals { margin-top: 8px; float: right; }
.totals td { border: 1px solid #999; padding: 3px 6px; }
.totals td.key { font-weight: bold; background: #eef1f6; }
.notes { clear: both; margin-top: 16px; border-top: 1px solid #999; padding-top: 6px; }
.bank_td, .bank_tdo { border: 1px solid #999; padding: 2px 6px; }
.footer { clear: both; margin-top: 24px; font-size: 10px; color: #777; }
        </style>
      </head>
      <body>
        <xsl:apply-templates select="/inv:*"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="inv:Invoice">
    <table class="head">
      <tr>
        <td class="party">
          <xsl:apply-templates select="cac:AccountingSupplierParty/cac:Party"/>
        </td>
        <td class="logo">
          <img alt="e-Belge" style="width:64px;" src="data:image/png;base64,#GIB_LOGO#"/>
          <div class="title">e-FATURA (İHRACAT)</div>
        </td>
        <td class="logo">
          <img style="width:100%;" align="middle" alt="Company Logo" src="data:image/jpeg;base64,#COMPANY_LOGO#"/>
        </td>
      </tr>
      <tr>
        <td class="party">
          <div><strong>SAYIN</strong></div>
          <xsl:apply-templates select="cac:BuyerCustomerParty/cac:Party"/>
        </td>
        <td colspan="2">
          <table class="info">
        <tr>
          <td class="key">Özelleştirme No</td>
          <td>
            <xsl:value-of select="cbc:CustomizationID"/>
          </td>
        </tr>
        <tr>
          <td class="key">Senaryo</td>
          <td>
            <xsl:value-of select="cbc:ProfileID"/>
          </td>
        </tr>
        <tr>
          <td class="key">Fatura Tipi</td>
          <td>
            <xsl:value-of select="cbc:InvoiceTypeCode"/>
          </td>
        </tr>
        <tr>
          <td class="key">Fatura No</td>
          <td>
            <xsl:value-of select="cbc:ID"/>
          </td>
        </tr>
        <tr>
          <td class="key">Fatura Tarihi</td>
          <td>
            <xsl:call-template name="date">
              <xsl:with-param name="value" select="cbc:IssueDate"/>
            </xsl:call-template>
          </td>
        </tr>
        <tr>
          <td class="key">Fatura Saati</td>
          <td>
            <xsl:value-of select="cbc:IssueTime"/>
          </td>
        </tr>
        <tr>
          <td class="key">ETTN</td>
          <td>
            <xsl:value-of select="cbc:UUID"/>
          </td>
        </tr>
        <xsl:if test="cbc:DocumentCurrencyCode != 'TRY'">
          <tr>
            <td class="key">[sExchangeRate]</td>
            <td>
              <xsl:value-of select="format-number(cac:PricingExchangeRate/cbc:CalculationRate, '###.##0,00000', 'tr')"/>
              <xsl:text> TL</xsl:text>
            </td>
          </tr>
        </xsl:if>
          </table>
        </td>
      </tr>
    </table>
    <div>
      <strong>Gümrük: </strong>
      <xsl:value-of select="cac:AccountingCustomerParty/cac:Party/cac:PartyName/cbc:Name"/>
    </div>
    <xsl:if test="'[IsGovInvoice]' = 'true'">
      <div><strong>Kamu faturası</strong></div>
    </xsl:if>
    <xsl:if test="'[UseDeliveryAddr]' = 'true'">
      [ExtraDeliveryAddress]
    </xsl:if>
    <table class="lines">
      <tr>
        <th>Sıra No</th>
        <th>Mal / Hizmet</th>
        <th>Miktar</th>
        <th>Birim Fiyat</th>
        <th>İskonto</th>
        <th>Teslim Şartı</th>
        <th>GTİP</th>
        <th>Vergi Oranı</th>
        <th>Vergi Tutarı</th>
        <xsl:if test="'[DisplayTaxAccomColumn]' = 'true'">
          <th>Konaklama Vergisi</th>
        </xsl:if>
        <th>Tutar</th>
      </tr>
      <xsl:for-each select="cac:InvoiceLine">
        <tr>
          <td>
            <xsl:value-of select="cbc:ID"/>
          </td>
          <td>
            <xsl:value-of select="cac:Item/cbc:Name"/>
            <xsl:if test="'[ShowBuyerCodeProduct]' = 'true' and cac:Item/cac:BuyersItemIdentification/cbc:ID != ''">
              <xsl:text> (</xsl:text>
              <xsl:value-of select="cac:Item/cac:BuyersItemIdentification/cbc:ID"/>
              <xsl:text>)</xsl:text>
            </xsl:if>
            <xsl:if test="'[IfExistsInvoiceNoteLineValue]' = 'true'">
              <xsl:for-each select="cbc:Note">
                <div>
                  <xsl:value-of select="."/>
                </div>
              </xsl:for-each>
            </xsl:if>
            <xsl:if test="'[IfExistsOtherDisCountsValue]' = 'true'">
              <div>
                <xsl:value-of select="cac:Item/cbc:Description"/>
              </div>
            </xsl:if>
          </td>
          <td class="num">
            <xsl:call-template name="quantity">
              <xsl:with-param name="value" select="cbc:InvoicedQuantity"/>
            </xsl:call-template>
          </td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:Price/cbc:PriceAmount"/>
            </xsl:call-template>
          </td>
          <td class="num">
            <xsl:for-each select="cac:AllowanceCharge[cbc:ChargeIndicator = 'false']">
              <div>
                <xsl:call-template name="amount">
                  <xsl:with-param name="value" select="cbc:Amount"/>
                </xsl:call-template>
              </div>
            </xsl:for-each>
          </td>
          <td>
            <xsl:value-of select="cac:Delivery/cac:DeliveryTerms/cbc:ID"/>
          </td>
          <td>
            <xsl:value-of select="cac:Delivery/cac:Shipment/cac:GoodsItem/cbc:RequiredCustomsID"/>
          </td>
          <td class="num">
            <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal">
              <div>
                <xsl:text>%</xsl:text>
                <xsl:value-of select="cbc:Percent"/>
              </div>
            </xsl:for-each>
          </td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:TaxTotal/cbc:TaxAmount"/>
            </xsl:call-template>
          </td>
          <xsl:if test="'[DisplayTaxAccomColumn]' = 'true'">
            <td class="num">
              <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal[cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode = '0059']">
                <xsl:call-template name="amount">
                  <xsl:with-param name="value" select="cbc:TaxAmount"/>
                </xsl:call-template>
              </xsl:for-each>
            </td>
          </xsl:if>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cbc:LineExtensionAmount"/>
            </xsl:call-template>
          </td>
        </tr>
      </xsl:for-each>
    </table>
    <table class="totals">
        <tr>
          <td class="key">Mal Hizmet Toplam Tutarı</td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:LegalMonetaryTotal/cbc:LineExtensionAmount"/>
            </xsl:call-template>
          </td>
        </tr>
        <tr>
          <td class="key">Toplam İskonto</td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:LegalMonetaryTotal/cbc:AllowanceTotalAmount"/>
            </xsl:call-template>
          </td>
        </tr>
        <xsl:for-each select="cac:TaxTotal/cac:TaxSubtotal">
          <tr>
            <td class="key">
              <xsl:text>Hesaplanan </xsl:text>
              <xsl:value-of select="cac:TaxCategory/cac:TaxScheme/cbc:Name"/>
              <xsl:text> (%</xsl:text>
              <xsl:value-of select="cbc:Percent"/>
              <xsl:text>)</xsl:text>
            </td>
            <td class="num">
              <xsl:call-template name="amount">
                <xsl:with-param name="value" select="cbc:TaxAmount"/>
              </xsl:call-template>
            </td>
          </tr>
        </xsl:for-each>
        <xsl:for-each select="cac:WithholdingTaxTotal/cac:TaxSubtotal">
          <tr>
            <td class="key">
              <xsl:text>Tevkifat (</xsl:text>
              <xsl:value-of select="cac:TaxCategory/cac:TaxScheme/cbc:TaxTypeCode"/>
              <xsl:text>)</xsl:text>
            </td>
            <td class="num">
              <xsl:call-template name="amount">
                <xsl:with-param name="value" select="cbc:TaxAmount"/>
              </xsl:call-template>
            </td>
          </tr>
        </xsl:for-each>
        <tr>
          <td class="key">Navlun</td>
          <td class="num">[DeclaredForCarriageValueAmount]</td>
        </tr>
        <tr>
          <td class="key">Sigorta</td>
          <td class="num">[InsuranceValueAmount]</td>
        </tr>
        <tr>
          <td class="key">Vergiler Dahil Toplam Tutar</td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:LegalMonetaryTotal/cbc:TaxInclusiveAmount"/>
            </xsl:call-template>
          </td>
        </tr>
        <tr>
          <td class="key">Ödenecek Tutar</td>
          <td class="num">
            <xsl:call-template name="amount">
              <xsl:with-param name="value" select="cac:LegalMonetaryTotal/cbc:PayableAmount"/>
            </xsl:call-template>
          </td>
        </tr>
        <xsl:if test="cbc:DocumentCurrencyCode != 'TRY'">
          <tr>
            <td class="key">Mal Hizmet Toplam (TL)</td>
            <td class="num">MalHizmetToplamTL TL</td>
          </tr>
          <tr>
            <td class="key">Vergiler Dahil Toplam (TL)</td>
            <td class="num">VergilerDahilToplamTL TL</td>
          </tr>
          <tr>
            <td class="key">Ödenecek Tutar (TL)</td>
            <td class="num">OdenecekTutarTL TL</td>
          </tr>
        </xsl:if>
    </table>
    <div class="notes">
      <div>
        <strong>Yalnız: </strong>
        <xsl:text>[Yazıile]</xsl:text>
      </div>
      <div>[Description1]</div>
    </div>
    <xsl:call-template name="notes"/>
    <table class="banks">
      [Banks]
    </table>
    <xsl:call-template name="footer"/>
  </xsl:template>

  <!-- A party: its name (or the person's names), address, identifications, tax office and contact. -->
  <xsl:template match="cac:Party">
    <div class="name">
      <xsl:choose>
        <xsl:when test="normalize-space(cac:PartyName/cbc:Name) != ''">
          <xsl:value-of select="cac:PartyName/cbc:Name"/>
        </xsl:when>
        <xsl:otherwise>
          <xsl:value-of select="cac:Person/cbc:FirstName"/>
          <xsl:text> </xsl:text>
          <xsl:value-of select="cac:Person/cbc:FamilyName"/>
        </xsl:otherwise>
      </xsl:choose>
    </div>
    <xsl:for-each select="cac:PostalAddress">
      <div>
        <xsl:value-of select="cbc:StreetName"/>
        <xsl:if test="normalize-space(cbc:BuildingNumber) != ''">
          <xsl:text> No: </xsl:text>
          <xsl:value-of select="cbc:BuildingNumber"/>
        </xsl:if>
        <xsl:if test="normalize-space(cbc:PostalZone) != ''">
          <xsl:text> </xsl:text>
          <xsl:value-of select="cbc:PostalZone"/>
        </xsl:if>
      </div>
      <div>
        <xsl:value-of select="cbc:CitySubdivisionName"/>
        <xsl:text> / </xsl:text>
        <xsl:value-of select="cbc:CityName"/>
        <xsl:text> / </xsl:text>
        <xsl:value-of select="cac:Country/cbc:Name"/>
      </div>
    </xsl:for-each>
    <xsl:for-each select="cac:PartyIdentification/cbc:ID[normalize-space(.) != '']">
      <div>
        <xsl:value-of select="@schemeID"/>
        <xsl:text>: </xsl:text>
        <xsl:value-of select="."/>
      </div>
    </xsl:for-each>
    <xsl:if test="normalize-space(cac:PartyTaxScheme/cac:TaxScheme/cbc:Name) != ''">
      <div>
        <xsl:text>Vergi Dairesi: </xsl:text>
        <xsl:value-of select="cac:PartyTaxScheme/cac:TaxScheme/cbc:Name"/>
      </div>
    </xsl:if>
    <xsl:for-each select="cac:Contact">
      <xsl:if test="normalize-space(cbc:Telephone) != ''">
        <div>
          <xsl:text>Tel: </xsl:text>
          <xsl:value-of select="cbc:Telephone"/>
        </div>
      </xsl:if>
      <xsl:if test="normalize-space(cbc:ElectronicMail) != ''">
        <div>
          <xsl:text>E-Posta: </xsl:text>
          <xsl:value-of select="cbc:ElectronicMail"/>
        </div>
      </xsl:if>
    </xsl:for-each>
    <xsl:if test="normalize-space(cbc:WebsiteURI) != ''">
      <div>
        <xsl:text>Web: </xsl:text>
        <xsl:value-of select="cbc:WebsiteURI"/>
      </div>
    </xsl:if>
  </xsl:template>

  <!-- A date of the document in the form day, month, year. -->
  <xsl:template name="date">
    <xsl:param name="value"/>
    <xsl:value-of select="concat(substring($value, 9, 2), '[DateSeperator]', substring($value, 6, 2), '[DateSeperator]', substring($value, 1, 4))"/>
  </xsl:template>

  <!-- An amount with its currency. -->
  <xsl:template name="amount">
    <xsl:param name="value"/>
    <xsl:value-of select="format-number($value, '###.##0,00', 'tr')"/>
    <xsl:text> </xsl:text>
    <xsl:value-of select="$value/@currencyID"/>
  </xsl:template>

  <!-- A quantity with its unit. -->
  <xsl:template name="quantity">
    <xsl:param name="value"/>
    <xsl:value-of select="format-number($value, '###.##0,####', 'tr')"/>
    <xsl:text> </xsl:text>
    <xsl:value-of select="$value/@unitCode"/>
  </xsl:template>

  <xsl:template name="notes">
    <div class="notes">
      <xsl:for-each select="/*/cbc:Note">
        <div>
          <xsl:value-of select="."/>
        </div>
      </xsl:for-each>
      <xsl:if test="'[ConcreteImgPrint]' = 'true'">
        <div>#NOTES2#</div>
      </xsl:if>
    </div>
  </xsl:template>

  <xsl:template name="footer">
    <div class="footer">
      <xsl:text>Bu sayfa belgenin okunur görünümüdür. [DocCreatorID]</xsl:text>
    </div>
  </xsl:template>
</xsl:stylesheet>
