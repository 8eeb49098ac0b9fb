#include "core/entity_table.h"

#include <string_view>

namespace core {
namespace {

// One list per high hexadecimal digit 8 to F of the code, sixteen names in the order of the low
// digit. Four names are this table's own (dbquo, permille, minus, mult); the codes that have no
// character in 1252, and the no-break space, are named by their digits.
constexpr std::string_view kNames8 =
    "euro,81,sbquo,fnof,dbquo,hellip,dagger,Dagger,circ,permille,Scaron,lsaquo,OElig,8D,Zcaron,8F";
constexpr std::string_view kNames9 =
    "90,lsquo,rsquo,ldquo,rdquo,bull,minus,mdash,tilde,trade,scaron,rsaquo,oelig,9D,zcaron,Yuml";
constexpr std::string_view kNamesA =
    "A0,iexcl,cent,pound,curren,yen,brvbar,sect,uml,copy,ordf,laquo,not,shy,reg,macr";
constexpr std::string_view kNamesB =
    "deg,plusmn,sup2,sup3,acute,micro,para,middot,cedil,sup1,ordm,raquo,frac14,frac12,frac34,"
    "iquest";
constexpr std::string_view kNamesC =
    "Agrave,Aacute,Acirc,Atilde,Auml,Aring,AElig,Ccedil,Egrave,Eacute,Ecirc,Euml,Igrave,Iacute,"
    "Icirc,Iuml";
constexpr std::string_view kNamesD =
    "ETH,Ntilde,Ograve,Oacute,Ocirc,Otilde,Ouml,mult,Oslash,Ugrave,Uacute,Ucirc,Uuml,Yacute,"
    "THORN,szlig";
constexpr std::string_view kNamesE =
    "agrave,aacute,acirc,atilde,auml,aring,aelig,ccedil,egrave,eacute,ecirc,euml,igrave,iacute,"
    "icirc,iuml";
constexpr std::string_view kNamesF =
    "eth,ntilde,ograve,oacute,ocirc,otilde,ouml,divide,oslash,ugrave,uacute,ucirc,uuml,yacute,"
    "thorn,yuml";

constexpr std::string_view kRows[] = {kNames8, kNames9, kNamesA, kNamesB,
                                      kNamesC, kNamesD, kNamesE, kNamesF};
constexpr int kFirstHighDigit = 8;

// Stores the row's items from column 0 on. An empty item leaves its slot empty but still takes
// a column, so the columns stay those of the list.
void StoreRow(EntityTable& table, int highDigit, std::string_view remaining) {
  int column = 0;
  while (!remaining.empty()) {
    const size_t comma = remaining.find(',');
    const std::string_view item = remaining.substr(0, comma);
    remaining = comma == std::string_view::npos ? std::string_view() : remaining.substr(comma + 1);
    const int slot = 16 * highDigit + column;
    if (!item.empty() && slot < int(table.size())) table[size_t(slot)] = std::string(item);
    ++column;
  }
}

}  // namespace

void BuildEntityTable(EntityTable& table) {
  for (std::string& slot : table) slot.clear();
  int highDigit = kFirstHighDigit;
  for (std::string_view row : kRows) StoreRow(table, highDigit++, row);
}

}  // namespace core
