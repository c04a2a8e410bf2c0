/*
 * Declares the plain records that hold a school's details and its staff contacts, and two
 * functions returning them by value.
 */
#pragma once

#include <QString>

#include <vector>

namespace kestrin::app {

struct School {
    QString name;
    QString address;
    QString hours;
};

struct Contact {
    QString office;
    QString phone;
    QString email;
};

School schoolDetails();
std::vector<Contact> employees();

} // namespace kestrin::app
