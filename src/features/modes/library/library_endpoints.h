#pragma once

#include "net/web/endpoint.h"
#include "protocol/modes/library_records.h"

/// The cleared pages of the book being entered, and the library's action points.
class WWWGetLibrary : public Endpoint<GetLibraryParamInput, GetLibraryParamOutput> {
public:
    WWWGetLibrary() : Endpoint("content/library/getLibrary/") {}
    void Req() override;

private:
    void OnSuccess() override;
};

/// Opens a book; the caller sets the book.
class WWWOpenLibrary : public Endpoint<OpenLibraryParamInput, OpenLibraryParamOutput> {
public:
    WWWOpenLibrary() : Endpoint("content/library/openLibrary/") {}

private:
    void OnSuccess() override;
};

/// Takes the clear reward of a completed book.
class WWWGetLibraryReward : public Endpoint<GetLibraryRewardParamInput, GetLibraryRewardParamOutput> {
public:
    WWWGetLibraryReward() : Endpoint("content/library/getLibraryReward/") {}

private:
    void OnSuccess() override;
};
