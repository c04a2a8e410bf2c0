// Sample content: a school replaces it with its own.
#include "app/content/Contacts.h"

namespace kestrin::app {

// The strings go by position: name, address, opening hours. Swapping two would still compile and
// show them in the wrong places.
School schoolDetails()
{
    return {"Kestrin School", "281 School Drive, Kestrin", "Open Monday to Friday, 7:30 to 4:00"};
}

// Each row holds a name, a phone number and an e-mail address, in that order. The list is built
// anew at each call, so a caller may change its copy freely.
std::vector<Contact> employees()
{
    return {
        {"Front Office", "(620) 555-0100", "office@example.org"},
        {"Head of School", "(620) 555-0101", "head@example.org"},
        {"Attendance", "(620) 555-0102", "absence@example.org"},
        {"Admissions", "(620) 555-0103", "apply@example.org"},
        {"Counseling", "(620) 555-0104", "counsel@example.org"},
        {"School Nurse", "(620) 555-0105", "nurse@example.org"},
        {"Library", "(620) 555-0106", "library@example.org"},
        {"Athletics", "(620) 555-0107", "sports@example.org"},
        {"Chapel", "(620) 555-0108", "chapel@example.org"},
        {"Transport", "(620) 555-0109", "buses@example.org"},
        {"Help Desk", "(620) 555-0110", "help@example.org"},
    };
}

} // namespace kestrin::app
